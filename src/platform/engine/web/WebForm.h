#pragma once

#include <string>
#include <vector>

namespace engine {

// Form fields for a POST. Text fields only are sent url-encoded ("a=1&b=2" in the order they
// were added, repeated names kept; names and values escaped as argument values are, with a
// space as "%20"); a form with a binary part is sent as multipart/form-data.
class WebForm {
public:
    struct Field {
        std::string name;
        std::string value;
        // Binary parts only.
        bool binary = false;
        std::string fileName;
        std::string mimeType;
    };

    WebForm();

    void AddField(std::string name, std::string value);
    void AddField(std::string name, int value);
    // An empty file name becomes "file.dat"; an empty MIME type "application/octet-stream".
    void AddBinaryData(std::string name, std::string contents, std::string fileName = {},
                       std::string mimeType = {});

    const std::vector<Field>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }
    bool multipart() const;
    // The body and its Content-Type.
    std::string data() const;
    std::string contentType() const;

    // The escaping of url-encoded names and values.
    static std::string Escape(const std::string& text);

private:
    std::vector<Field> fields_;
    std::string boundary_;
};

}  // namespace engine
