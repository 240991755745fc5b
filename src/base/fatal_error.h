#pragma once

#include <stdexcept>
#include <string>

namespace chronivo {

// An unexpected failure that ends the program. `where` is the procedure name the user sees in
// "Error in <where> : <description>"; `description` says what went wrong.
class FatalError : public std::runtime_error {
public:
    FatalError(std::string where, std::string description)
        : std::runtime_error("Error in " + where + " : " + description),
          where_(std::move(where)),
          description_(std::move(description)) {}

    const std::string& where() const { return where_; }
    const std::string& description() const { return description_; }

private:
    std::string where_;
    std::string description_;
};

// A failure whose whole message is fixed text (no "Error in ..." prefix),
// such as "Too many rules found > 500. Program aborts".
class AbortError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace chronivo
