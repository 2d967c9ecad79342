#pragma once

#include <functional>

// Runs work(0) .. work(count - 1) spread over the processor's cores, the calling thread taking
// its share, and returns when every call has returned; where no thread can be started, the
// calling thread makes every call itself. work must be safe to run on several threads at once;
// the order of the calls is unspecified. An exception thrown by work stops the remaining calls
// and is rethrown here; a failed allocation called from the GUI thread takes the fatal path.
void RunInParallel(int count, const std::function<void(int)> &work);
