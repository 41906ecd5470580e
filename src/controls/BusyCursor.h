#pragma once

// Shows the hourglass for as long as it lives, and restores the pointer on
// every way out of a handler, including an early return.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};
