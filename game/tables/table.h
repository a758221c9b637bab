#pragma once
// The pattern every data table follows: a holder class with one process-wide, read-only `list`
// of row records keyed by the row's first column. A table is built in full the first time any
// reader touches it and never changes afterwards. Readers look a row up, test a key, count the
// rows or walk them; walking visits the rows in the order the designers listed them.
#include <cstddef>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/text.h"

// Thrown when a reader asks a table for a key it does not hold; there is no default row.
class TableKeyError : public std::out_of_range {
 public:
  TableKeyError(const std::string& table, double key)
      : std::out_of_range("table " + table + " has no row with key " + engine::ToText(key)) {}
};

template <typename Row>
class Table {
 public:
  using RowList = std::vector<Row>;
  using KeyField = double Row::*;
  using Builder = RowList (*)();
  using const_iterator = typename RowList::const_iterator;

  // Constant-initialisable, so a holder's `list` exists before any other static initialiser
  // runs; the rows themselves are built on first use.
  constexpr Table(const char* name, KeyField key, Builder build) : name_(name), key_(key), build_(build) {}
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const char* Name() const { return name_; }

  const Row& Get(double key) const {
    const Rows& rows = Built();
    auto found = rows.index.find(key);
    if (found == rows.index.end()) throw TableKeyError(name_, key);
    return rows.list[found->second];
  }
  const Row& operator[](double key) const { return Get(key); }

  // The row under `key`, or nullptr when the table does not hold it.
  const Row* Find(double key) const {
    const Rows& rows = Built();
    auto found = rows.index.find(key);
    return found == rows.index.end() ? nullptr : &rows.list[found->second];
  }

  bool Contains(double key) const { return Find(key) != nullptr; }
  std::size_t Count() const { return Built().list.size(); }

  const_iterator begin() const { return Built().list.begin(); }
  const_iterator end() const { return Built().list.end(); }

 private:
  struct Rows {
    RowList list;
    std::unordered_map<double, std::size_t> index;
  };

  const Rows& Built() const {
    std::call_once(once_, [this] { rows_ = Index(build_()); });
    return *rows_;
  }

  std::unique_ptr<Rows> Index(RowList list) const {
    auto rows = std::make_unique<Rows>();
    rows->index.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      double key = list[i].*key_;
      if (!rows->index.emplace(key, i).second) {
        throw std::logic_error("table " + std::string(name_) + " lists key " + engine::ToText(key) +
                               " twice");
      }
    }
    rows->list = std::move(list);
    return rows;
  }

  const char* name_;
  KeyField key_;
  Builder build_;
  mutable std::once_flag once_;
  mutable std::unique_ptr<Rows> rows_;
};
