#pragma once
// Records by id, where ids are handed out in increasing order and never used again: a record
// is found by index in a page of slots, and a page goes once all its records are gone, so the
// table stays as small as the ids still alive make it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace wl::physics {

template <class T> class IdTable {
public:
  T* find(std::uint32_t id) const {
    const std::size_t page = index(id) / kPage;
    if (id == 0 || page >= pages_.size() || !pages_[page]) return nullptr;
    return pages_[page]->slots[index(id) % kPage].get();
  }
  /// Adds the record of a new id; ids come in increasing order.
  T& add(std::uint32_t id, T record) {
    const std::size_t page = index(id) / kPage;
    if (page >= pages_.size()) pages_.resize(page + 1);
    if (!pages_[page]) pages_[page] = std::make_unique<Page>();
    auto& slot = pages_[page]->slots[index(id) % kPage];
    slot = std::make_unique<T>(std::move(record));
    last_ = index(id);
    ++pages_[page]->live;
    ++size_;
    return *slot;
  }
  void erase(std::uint32_t id) {
    if (!find(id)) return;
    const std::size_t page = index(id) / kPage;
    pages_[page]->slots[index(id) % kPage].reset();
    --size_;
    // A page past which ids have moved on is never filled again once its records are gone.
    if (--pages_[page]->live == 0 && last_ >= (page + 1) * kPage - 1) pages_[page].reset();
  }
  std::size_t size() const { return size_; }
  template <class F> void forEach(F&& f) const {
    for (auto& p : pages_)
      if (p)
        for (auto& s : p->slots)
          if (s) f(*s);
  }

private:
  static constexpr std::size_t kPage = 256;
  struct Page {
    std::array<std::unique_ptr<T>, kPage> slots;
    std::size_t live = 0;
  };
  static std::size_t index(std::uint32_t id) { return id - 1; }
  std::vector<std::unique_ptr<Page>> pages_;
  std::size_t size_ = 0;
  std::size_t last_ = 0;  ///< index of the latest id added
};

}  // namespace wl::physics
