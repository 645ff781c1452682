// Data records: the values a dialog's controls hand in and out, one typed field per control.
#pragma once

#include <any>
#include <cstddef>
#include <utility>
#include <vector>

namespace tk {

// One field for each control that holds data, in the order the controls lie in their group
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

// Hands a record's fields to the controls one after the other (set data).
class DataReader {
  public:
    explicit DataReader(const DataRecord& record) : record_(record) {}

    // The next field, taken whether or not it holds a T; nothing when it does not.
    template <class T>
    const T* Next() {
        return record_.Field<T>(next_++);
    }

  private:
    const DataRecord& record_;
    std::size_t next_ = 0;
};

// Collects the controls' values into a record, field after field (get data).
class DataWriter {
  public:
    explicit DataWriter(DataRecord& record) : record_(record) {}

    template <class T>
    void Next(T value) {
        record_.SetField(next_++, std::move(value));
    }

  private:
    DataRecord& record_;
    std::size_t next_ = 0;
};

}  // namespace tk
