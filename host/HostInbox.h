#pragma once
// The one way host replies reach the game: everything the host side sends (inbox texts for a
// named object's operation, ad client events) is queued here and delivered on the main thread
// at one fixed point of the frame, the Input stage, in the order posted. Entries posted while
// the queue is delivered wait for the next frame; entries may be held back a number of frames or
// seconds of real time. A delivery that throws is caught and logged; the next still runs.
// An entry with an owner token is dropped when its owner is gone.
//
// The inbox lives on the persistent object "[HostInbox]" of the current engine, created on the
// first post; nothing outside the process can post.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace host {

class HostInbox : public engine::Component {
public:
    // Sends `text` to the operation `method` of the active object named `objectName`.
    static void PostMessage(const std::string& objectName, const std::string& method, const std::string& text,
                            int afterFrames = 0, double afterSeconds = 0);
    // Sends an inbox text {"tag","code","data"} to the game manager object's inbox operation at
    // the next delivery (PostInbox) or at once (SendNow, for replies made inside the delivery).
    static void PostInbox(const std::string& text, int afterFrames = 0, double afterSeconds = 0);
    static void SendNow(const std::string& text);
    // Runs `task` (alive while `owner`, when given, lives).
    static void PostTask(std::function<void()> task, std::shared_ptr<engine::LifeToken> owner = nullptr,
                         int afterFrames = 0, double afterSeconds = 0);
    // Runs `task` at the next delivery; callable from any thread (answers of worker threads).
    static void PostFromAnyThread(std::function<void()> task);
    // Makes sure the inbox exists (call on the main thread before work that answers later).
    static void Ensure() { Current(); }
    // Entries waiting (tests).
    static size_t PendingCount();
    // Delivers what is due now (the Input stage does this every frame).
    void Deliver();

protected:
    void Awake() override;

private:
    struct Entry {
        std::function<void()> run;
        std::shared_ptr<engine::LifeToken> owner;
        bool owned = false;
        uint64_t dueFrame = 0;
        double dueTime = 0;
    };
    static HostInbox* Current();
    void Add(Entry entry, int afterFrames, double afterSeconds);
    bool IsDue(const Entry& entry) const;
    static void NoteNeeds(const Entry& entry);
    void RunGuarded(const Entry& entry);

    std::vector<Entry> queue_;
    static std::mutex& CrossThreadMutex();
    static std::vector<std::function<void()>>& CrossThreadQueue();
    static inline engine::Ref<HostInbox> current_;
};

}  // namespace host
