/*
 * Checks how a form turns its fields into a request body and a matching content type. Text fields
 * alone give a URL-encoded body, and a single binary part switches the whole form to multipart.
 */
#include "platform/engine/web/WebForm.h"

#include <gtest/gtest.h>

namespace {

using engine::WebForm;

TEST(WebFormTest, EscapesAsArgumentValuesWithSpaceAsPercent20) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    const Case cases[] = {
        {"azAZ09()*-._~", "azAZ09()*-._~"},
        {"a b", "a%20b"},
        {"!\"#$%&'+,/:;<=>?@[\\]^`{|}",
         "%21%22%23%24%25%26%27%2b%2c%2f%3a%3b%3c%3d%3e%3f%40%5b%5c%5d%5e%60%7b%7c%7d"},
        {"\x01\x7f", "%01%7f"},
        {"é", "%c3%a9"},
        {"[\"a\",\"b\"]", "%5b%22a%22%2c%22b%22%5d"},
    };
    // Escaping goes byte by byte with lower case hex digits, so "é", two bytes in UTF-8, becomes
    // two escapes.
    for (const Case& c : cases) EXPECT_EQ(WebForm::Escape(c.text), c.escaped) << c.text;
}

TEST(WebFormTest, TextFieldsAreUrlEncodedInOrder) {
    WebForm form;
    form.AddField("b", "2");
    form.AddField("a", "x y");
    form.AddField("b", "3");
    EXPECT_FALSE(form.multipart());
    // Fields keep the order of adding, and a repeated name is sent twice, not replaced.
    EXPECT_EQ(form.data(), "b=2&a=x%20y&b=3");
    EXPECT_EQ(form.contentType(), "application/x-www-form-urlencoded");
}

TEST(WebFormTest, ABinaryPartMakesItMultipart) {
    WebForm form;
    form.AddField("name", "v");
    form.AddBinaryData("file", "bytes");
    ASSERT_TRUE(form.multipart());
    const std::string type = form.contentType();
    // Taken from the header, past the nine characters of "boundary=", so that the checks fail if
    // header and body disagree.
    const std::string boundary = type.substr(type.find("boundary=") + 9);
    const std::string body = form.data();
    // Given neither file name nor type, the part falls back to "file.dat" and a general binary
    // type.
    EXPECT_NE(
        body.find(
            "--" + boundary +
            "\r\nContent-Disposition: form-data; name=\"file\"; "
            "filename=\"file.dat\"\r\nContent-Type: application/octet-stream\r\n\r\nbytes\r\n"),
        std::string::npos);
    EXPECT_TRUE(body.ends_with("--" + boundary + "--\r\n"));
}

}  // namespace
