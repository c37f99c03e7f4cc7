/*
 * Binds the Java plug-in class at construction and forwards each memory query to its static method
 * of the same name.
 */
#include "core/device/AndroidHardwareInfo.h"

#include "core/device/AndroidOSInfo.h"

namespace vornhald::device {

AndroidHardwareInfo::AndroidHardwareInfo() : _javaClass(AndroidOSInfo::PLUGIN_CLASS) {}

std::string AndroidHardwareInfo::UsedRamMemory() const {
    return _javaClass.CallStatic<std::string>("UsedRamMemory");
}

}  // namespace vornhald::device
