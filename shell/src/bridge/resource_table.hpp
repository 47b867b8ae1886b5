#pragma once

// Resources (requests, response bodies) a page created through the bridge, keyed by the page
// and the id handed to it. A lookup always names the page, so one page can never reach
// another page's requests even by guessing ids; ids are never reused within a table.

#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "ipc/command.hpp"

namespace dovrane::bridge {

using ResourceId = std::uint64_t;

template <typename T>
class ResourceTable {
  public:
    ResourceId insert(ipc::PageId page, T value) {
        const ResourceId rid = next_id_++;
        entries_.emplace(Key{page, rid}, std::move(value));
        return rid;
    }

    // Nothing when the id is unknown or belongs to another page.
    T* find(ipc::PageId page, ResourceId rid) {
        const auto it = entries_.find(Key{page, rid});
        return it == entries_.end() ? nullptr : &it->second;
    }

    std::optional<T> take(ipc::PageId page, ResourceId rid) {
        auto node = entries_.extract(Key{page, rid});
        if (node.empty()) return std::nullopt;
        return std::move(node.mapped());
    }

    std::vector<T> take_page(ipc::PageId page) {
        std::vector<T> taken;
        const auto first = entries_.lower_bound(Key{page, 0});
        auto last = first;
        while (last != entries_.end() && last->first.first == page) ++last;
        for (auto it = first; it != last; ++it) taken.push_back(std::move(it->second));
        entries_.erase(first, last);
        return taken;
    }

    std::vector<T> take_all() {
        std::vector<T> taken;
        taken.reserve(entries_.size());
        for (auto& entry : entries_) taken.push_back(std::move(entry.second));
        entries_.clear();
        return taken;
    }

    [[nodiscard]] std::size_t size() const { return entries_.size(); }

  private:
    using Key = std::pair<ipc::PageId, ResourceId>;
    ResourceId next_id_ = 1;
    std::map<Key, T> entries_;
};

}  // namespace dovrane::bridge
