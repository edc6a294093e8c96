/*
 * Keeps started routines as entries in start order and resumes each one when its wait is over.
 * Start runs a routine up to its first wait, and Run later resumes the innermost routine of each
 * due entry. Stopping only marks an entry as ended and frees its coroutine frame, or leaves that
 * to Resume if the routine is on the stack. Ended entries stay in the list until Run compacts it,
 * so indices hold while resumed code starts or stops others. Each owner's m_liveRoutines counts
 * its entries that have not ended.
 */
#include "engine/core/internal/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// If A awaits B and B awaits C, this returns C, the only one suspended on a wait of its own;
// finishing C hands control back to B.
Routine::Handle Leaf(Routine::Handle root) {
    Routine::Handle h = root;
    while (h.promise().child) h = h.promise().child;
    return h;
}

bool IsDue(Routine::promise_type& p, int64_t frame, double elapsed, double unscaledElapsed) {
    // A wait begun in frame 10 has earliestFrame 11, so even a wait of zero seconds lasts until
    // the next frame.
    if (frame < p.earliestFrame) return false;
    switch (p.wait) {
        case RoutineWait::ScaledTime: return elapsed + k_timeTolerance >= p.resumeAt;
        case RoutineWait::RealTime: return unscaledElapsed + k_timeTolerance >= p.resumeAt;
        case RoutineWait::Condition: return p.condition();
        case RoutineWait::Frame:
        case RoutineWait::None:
        case RoutineWait::Nested: break;
    }
    return true;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine::Handle root) {
    std::unique_ptr<Entry> entry;
    if (m_spare.empty()) {
        entry = std::make_unique<Entry>();
    } else {
        entry = std::move(m_spare.back());
        m_spare.pop_back();
    }
    // Ids are not reused even when the entry is, so an old handle cannot stop a newer routine.
    entry->id = m_nextId++;
    entry->owner = &owner;
    entry->ownerLife = owner.LifeToken();
    entry->root = root;
    // The reference stays good when m_entries grows during Resume, because the vector moves
    // pointers and not entries.
    Entry& e = *entry;
    m_entries.push_back(std::move(entry));
    // Counted before the first resume, since the routine may finish there and End takes the count
    // down again.
    ++owner.m_liveRoutines;
    Resume(e, root);
    return RoutineHandle{e.id};
}

void RoutineScheduler::Resume(Entry& e, Routine::Handle leaf) {
    leaf.promise().wait = RoutineWait::None;
    e.running = true;
    leaf.resume();
    // Must be cleared before End, which frees the frame only when the entry is not running.
    e.running = false;
    // The root is tested, not the leaf: a nested routine that ends passes control on to its parent
    // within the same resume.
    if (e.root.done()) {
        if (e.root.promise().error) Report(e, ExceptionMessage(e.root.promise().error).c_str());
        End(e);
    } else if (e.ended) {
        Free(e);
    }
}

// The count drops once per entry, and only while the life token shows that the owner still exists.
void RoutineScheduler::End(Entry& e) {
    if (!e.ended && !e.ownerLife.expired()) --e.owner->m_liveRoutines;
    e.ended = true;
    if (!e.running) Free(e);
}

// Empties root before destroying it, so a destructor that comes back here finds nothing to free
// twice. Nested routines go too, as the awaiting frame owns them.
void RoutineScheduler::Free(Entry& e) {
    if (Routine::Handle h = std::exchange(e.root, {})) h.destroy();
}

void RoutineScheduler::Report(const Entry& e, const char* what) {
    if (e.ownerLife.expired()) {
        Log::Error("routine failed: {}", what);
        return;
    }
    Log::Error("routine on {} of '{}' failed: {}", e.owner->TypeName(), e.owner->GetObject().Name(), what);
}

void RoutineScheduler::Stop(const Component& owner, RoutineHandle handle) {
    if (!handle || owner.m_liveRoutines == 0) return;
    // Entries stay in start order, so their ids rise.
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), handle.id,
                                     [](const std::unique_ptr<Entry>& e, uint64_t id) { return e->id < id; });
    if (it == m_entries.end() || (*it)->id != handle.id) return;
    Entry& e = **it;
    if (e.owner == &owner && !e.ended) End(e);
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner.m_liveRoutines == 0) return;
    // Index loop: freeing a frame runs destructors that may start or stop other routines.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = *m_entries[i];
        if (e.owner == &owner && !e.ended) End(e);
    }
}

void RoutineScheduler::StopAllOf(const std::unordered_set<const Component*>& owners) {
    // The owners' counts say how many entries to end, so the scan stops at the last of them
    // instead of going through every routine of the game (a pooled copy ending its own routine as
    // it goes back would otherwise cost a whole scan).
    int remaining = 0;
    for (const Component* c : owners) remaining += c->m_liveRoutines;
    for (size_t i = 0; i < m_entries.size() && remaining > 0; ++i) {
        Entry& e = *m_entries[i];
        // The token is checked as well as the address, which a new component may share with a
        // destroyed one.
        if (e.ended || e.ownerLife.expired() || !owners.count(e.owner)) continue;
        End(e);
        --remaining;
    }
}

void RoutineScheduler::Run(int64_t frame, double elapsed, double unscaledElapsed) {
    // Routines started during this loop have already run to their first wait, so they are left for
    // the next Run.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *m_entries[i];
        if (e.ended) continue;
        // The token comes first because the owner may only be touched while it lives. An inactive
        // object ends its routines rather than pausing them.
        if (e.ownerLife.expired() || !e.owner->GetObject().ActiveInHierarchy()) {
            End(e);
            continue;
        }
        const Routine::Handle leaf = Leaf(e.root);
        bool due = false;
        try {
            due = IsDue(leaf.promise(), frame, elapsed, unscaledElapsed);
        } catch (...) {
            Report(e, ("its wait condition threw: " + ExceptionMessage()).c_str());
            End(e);
            continue;
        }
        if (due) Resume(e, leaf);
    }
    // Ended entries are kept for the next starts (a volley of hits starts hundreds at once).
    size_t kept = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        std::unique_ptr<Entry>& e = m_entries[i];
        // Keeps the survivors in order, which the binary search in Stop relies on: ids 4, 5, 6
        // with 5 ended become 4, 6.
        if (!(e->ended && !e->running)) {
            if (kept != i) m_entries[kept] = std::move(e);
            ++kept;
        } else if (m_spare.size() < k_spareEntries) {
            *e = Entry{};  // lets go of the owner's life token now
            m_spare.push_back(std::move(e));
        }
    }
    m_entries.resize(kept);
}

// The size is read again on each pass, so routines started by destructors along the way are ended
// too.
void RoutineScheduler::Clear() {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = *m_entries[i];
        if (!e.ended) {
            e.ended = true;
            if (!e.ownerLife.expired()) --e.owner->m_liveRoutines;
        }
        if (!e.running) Free(e);
    }
    m_entries.clear();
}

}  // namespace engine
