// The shop record text, cut and built: "key=value;" records, fields at ':' (or '|' in the
// server's friend and social records). The save, a friend's shop, the social sync and the
// friend list are all read through this one cutter, so they agree on every odd text.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

struct ShopRecord {
    std::string_view key;
    // From the record's first '=' to its ';': a second '=' (an address with a query) stays.
    std::string_view value;
};

// Hands out the records of a text in order. An empty record (";;") has an empty key, a
// record without '=' is all key, and a last record without its ';' is still read.
class ShopRecordCutter {
  public:
    explicit ShopRecordCutter(std::string_view text) : rest_(text) {}

    // False once nothing is left.
    bool next(ShopRecord& record);

  private:
    std::string_view rest_;
};

// The fields of one value, read one by one; past the last one every field is empty and
// every number 0.
class ShopFields {
  public:
    static constexpr char kSeparator = ':';
    static constexpr char kServerSeparator = '|';  // "friend_list" and "social_box"

    explicit ShopFields(std::string_view value, char separator = kSeparator)
        : rest_(value), separator_(separator) {}

    std::string_view text();
    int number();
    // True once the last field has been read.
    bool done() const { return done_; }

  private:
    std::string_view rest_;
    char separator_;
    bool done_ = false;
};

// Leading blanks, a sign and the digits after them; anything else ends the number, no
// digits give 0 and a number past 32 bits the nearest limit.
int shopNumber(std::string_view field);

// A fixed-length list read place by place into one reused field: a list that stops early
// repeats its last value, one that ends with ':' gives 0 after it, an empty one all 0.
void readShopList(std::string_view value, std::span<int> places);

// Appends records to a text. Numbers are written as intToStr writes them.
class ShopTextWriter {
  public:
    explicit ShopTextWriter(std::string& out) : out_(out) {}

    void number(std::string_view key, int value);
    // Outside text: its ';' and '=' are dropped, so it cannot cut or add a record.
    void text(std::string_view key, std::string_view value);
    void fields(std::string_view key, std::initializer_list<int> values);
    void fields(std::string_view key, std::span<const int> values);

    // A record built field by field; with trailingSeparator the value ends with ':'.
    void begin(std::string_view key);
    void field(int value);
    void end(bool trailingSeparator = false);

  private:
    void appendNumber(int value);

    std::string& out_;
    bool firstField_ = true;
};
