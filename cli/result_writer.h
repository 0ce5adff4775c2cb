#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace cli {

// Writes results either as "Label: text" lines, each the moment it arrives, or as one JSON object
// at the end. Either way a failure leaves what came before it written.
class ResultWriter {
  public:
    ResultWriter(std::ostream& out, bool json) : out_(out), json_(json) {}

    // A text exactly as the window would show it.
    void Text(const std::string& label, const std::string& key, const std::string& text);

    // A number beyond the window's outputs: `text` for the line, `value` for JSON.
    void Number(const std::string& label, const std::string& key, const std::string& text,
                const nlohmann::json& value);

    // Ends the output; with JSON, records the error message too when there is one.
    void Finish(const std::string& errorMessage = {});

  private:
    std::ostream& out_;
    bool json_;
    nlohmann::ordered_json object_ = nlohmann::ordered_json::object();
};

}  // namespace cli
