#pragma once

#include <chrono>
#include <memory>

namespace engine {

// Where wall-clock dates come from. The engine's real source reads the system clock and the
// process's time zone; tests install a FixedSystemClock so that "now" is fixed.
class SystemClockSource {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~SystemClockSource() = default;
    virtual TimePoint UtcNow() const = 0;
    // The local zone's offset from UTC at that instant (positive east of Greenwich).
    virtual std::chrono::seconds LocalOffset(TimePoint instant) const = 0;
};

// The system clock and the process's time zone (TZ, else the system's zone).
class RealSystemClock final : public SystemClockSource {
public:
    RealSystemClock();
    TimePoint UtcNow() const override;
    std::chrono::seconds LocalOffset(TimePoint instant) const override;
};

// A settable "now" and one fixed UTC offset for every instant; nothing moves unless told.
class FixedSystemClock final : public SystemClockSource {
public:
    explicit FixedSystemClock(TimePoint now, std::chrono::seconds localOffset = {})
        : now_(now), localOffset_(localOffset) {}

    TimePoint UtcNow() const override { return now_; }
    std::chrono::seconds LocalOffset(TimePoint) const override { return localOffset_; }

    void SetNow(TimePoint now) { now_ = now; }
    void Advance(std::chrono::system_clock::duration by) { now_ += by; }
    void SetLocalOffset(std::chrono::seconds offset) { localOffset_ = offset; }

private:
    TimePoint now_;
    std::chrono::seconds localOffset_;
};

// A time point split into calendar fields, as date texts are formatted from them.
struct CalendarTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 4;  // 0 = Sunday to 6 = Saturday

    bool operator==(const CalendarTime&) const = default;
};

// The wall clock the game reads for dates.
class SystemClock {
public:
    using TimePoint = SystemClockSource::TimePoint;

    static TimePoint UtcNow();
    static std::chrono::seconds LocalOffset(TimePoint instant);
    // The current local wall-clock time as a time point: its UTC fields read as local ones.
    static TimePoint LocalNow();

    // Calendar fields of an instant in UTC, and in the local zone of the current source.
    // Sub-second parts are dropped toward the past, so instants before 1970 split correctly.
    static CalendarTime Utc(TimePoint instant);
    static CalendarTime Local(TimePoint instant);

    // A null source counts as Reset.
    static void SetSource(std::shared_ptr<const SystemClockSource> source);
    static void Reset();
};

}  // namespace engine
