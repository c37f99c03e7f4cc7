/*
 * Spells each type the Java way for exception texts: reading an int value as text reports
 * "java.lang.ClassCastException: int is not java.lang.String". A value outside the enumeration
 * reads as "void".
 */
#include "platform/android/JavaType.h"

namespace android {

const char* ToString(JavaType type) {
    switch (type) {
        case JavaType::Void: return "void";
        case JavaType::Bool: return "boolean";
        case JavaType::Int: return "int";
        case JavaType::Long: return "long";
        case JavaType::Float: return "float";
        case JavaType::Double: return "double";
        case JavaType::String: return "java.lang.String";
        case JavaType::Object: return "java.lang.Object";
        case JavaType::IntArray: return "int[]";
        case JavaType::StringArray: return "java.lang.String[]";
        case JavaType::Runnable: return "java.lang.Runnable";
    }
    return "void";
}

}  // namespace android
