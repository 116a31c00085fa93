// The first look at a JSON text: a pass of the parser that builds nothing and counts the nesting.
#include "platform/content/JsonShape.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
using json = nlohmann::json;

// Walks a JSON text as a stream of parser events and keeps a nesting count instead of a tree.
// LookAtJson hands a Look to the parser, whose callbacks go on while they return true; Enter and
// Leave move the count, and the result is left in `shape`.
class Look : public nlohmann::json_sax<json> {
  public:
    explicit Look(int maxDepth) : maxDepth_(maxDepth) {}
    JsonShape shape;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        shape.parseError = e.what();
        return false;
    }

  private:
    bool Enter() {
        // With a limit of 2, "[[1]]" reaches depth 2 and passes, while "[[[" reaches 3, sets
        // tooDeep and returns false, which ends the parse before deeper levels are read.
        shape.tooDeep = ++depth_ > maxDepth_;
        return !shape.tooDeep;
    }
    bool Leave() {
        --depth_;
        return true;
    }
    int maxDepth_;
    int depth_ = 0;
};
}  // namespace

JsonShape LookAtJson(std::string_view text, int maxDepth) {
    Look look(maxDepth);
    json::sax_parse(text, &look);
    return look.shape;
}

}  // namespace platform
