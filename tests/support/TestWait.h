#ifndef TESTWAIT_H
#define TESTWAIT_H

// The bound for a test's wait on another thread or process. A wait returns
// as soon as its condition holds, so the bound only matters when something
// is wrong; it is long because a loaded machine running the sanitized suite
// can hold a thread back for seconds.
constexpr int kTestWaitMs = 60000;

#endif // TESTWAIT_H
