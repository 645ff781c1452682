// Data records: the values a dialog's controls hand in and out, one typed field per control.
#pragma once

#include <any>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tk {

// One field for each view whose data size is not 0, in the order the views lie in their group
// (back to front, which is the order of insertion unless a view was inserted in front of another).
// A field keeps the control's own type (a 16-bit word for radio buttons, a string for an input
// line, a record of the program's for its own views), so that records holding pointers or
// strings are never copied as raw bytes.
class DataRecord {
  public:
    DataRecord() = default;
    template <class... T>
    explicit DataRecord(T... fields) {
        (fields_.emplace_back(std::move(fields)), ...);
    }

    std::size_t FieldCount() const { return fields_.size(); }

    // The field at `index` if it holds a T, else nothing.
    template <class T>
    T* Field(std::size_t index) {
        return index < fields_.size() ? std::any_cast<T>(&fields_[index]) : nullptr;
    }
    template <class T>
    const T* Field(std::size_t index) const {
        return index < fields_.size() ? std::any_cast<T>(&fields_[index]) : nullptr;
    }
    // The type the field at `index` holds; void for a field without a value or past the end.
    const std::type_info& FieldType(std::size_t index) const {
        return index < fields_.size() ? fields_[index].type() : typeid(void);
    }

    // Replaces the field at `index`, adding empty fields before it if the record is shorter.
    template <class T>
    void SetField(std::size_t index, T value) {
        if (index >= fields_.size()) {
            fields_.resize(index + 1);
        }
        fields_[index] = std::move(value);
    }

  private:
    std::vector<std::any> fields_;
};

// A record that does not fit the views it is handed to: a field of another type than the view
// holds, a view reading or writing more fields than its data size gives it, or a record with
// fewer fields than the views read. It is a fault of the program's code, so it is thrown, never
// skipped: a wrong record would otherwise put every later field into the wrong control.
class DataRecordError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

namespace data_record_detail {

[[noreturn]] void ThrowWrongType(std::size_t index, const std::type_info& held,
                                 const std::type_info& wanted);
// Why a view cannot have the field at `index`.
[[noreturn]] void ThrowNoField(std::size_t index, const char* reason);
inline constexpr const char* kPastTheView = "lies past the fields the view's data size gives it";
inline constexpr const char* kPastTheRecord =
    "is missing: the record has fewer fields than the views";

}  // namespace data_record_detail

// Hands a record's fields to a view (set data). A group gives each of its views a reader of its
// own over exactly the fields that view takes, and moves past them whatever the view reads.
class DataReader {
  public:
    explicit DataReader(const DataRecord& record)
        : record_(record), next_(0), end_(record.FieldCount()) {}

    // The next field, which must hold a T.
    template <class T>
    const T& Next() {
        if (next_ == end_) {
            data_record_detail::ThrowNoField(next_, data_record_detail::kPastTheView);
        }
        if (next_ >= record_.FieldCount()) {
            data_record_detail::ThrowNoField(next_, data_record_detail::kPastTheRecord);
        }
        const std::size_t index = next_++;
        const T* field = record_.Field<T>(index);
        if (field == nullptr) {
            data_record_detail::ThrowWrongType(index, record_.FieldType(index), typeid(T));
        }
        return *field;
    }

    // A reader over the next `count` fields, for one view; this reader moves past them.
    DataReader Take(std::size_t count) {
        const DataReader part(record_, next_, next_ + count);
        next_ += count;
        return part;
    }

  private:
    DataReader(const DataRecord& record, std::size_t first, std::size_t end)
        : record_(record), next_(first), end_(end) {}

    const DataRecord& record_;
    std::size_t next_;
    std::size_t end_;
};

// Collects the views' values into a record, field after field (get data). A field that already
// holds a value must keep its type; a view that writes no field leaves its field as it was.
class DataWriter {
  public:
    explicit DataWriter(DataRecord& record) : record_(record), next_(0), end_(kUnbounded) {}

    template <class T>
    void Next(T value) {
        if (next_ == end_) {
            data_record_detail::ThrowNoField(next_, data_record_detail::kPastTheView);
        }
        const std::size_t index = next_++;
        const std::type_info& held = record_.FieldType(index);
        if (held != typeid(void) && held != typeid(T)) {
            data_record_detail::ThrowWrongType(index, held, typeid(T));
        }
        record_.SetField(index, std::move(value));
    }

    // A writer over the next `count` fields, for one view; this writer moves past them.
    DataWriter Take(std::size_t count) {
        const DataWriter part(record_, next_, next_ + count);
        next_ += count;
        return part;
    }

  private:
    static constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);

    DataWriter(DataRecord& record, std::size_t first, std::size_t end)
        : record_(record), next_(first), end_(end) {}

    DataRecord& record_;
    std::size_t next_;
    std::size_t end_;
};

}  // namespace tk
