// What Box::state and Avatar::state mean, by the kind of the object and the role of the
// figure; a kind uses only the states listed for it. Decorations stay 0.
#pragma once

enum MachineState : int {  // coffee machines and ovens
    kMachineIdle = 0,
    kMachineOrdered = 1,  // queued on the chef
    kMachineCooking = 2,
    kMachineDone = 3,
    kMachineSpoiled = 4,
    kMachineCollecting = 5,  // queued on the chef
    kMachineRestored = 6,    // by a friend
    kMachineStolen = 7,      // by a friend
    kMachineDefended = 8,    // a theft in a friend's shop was fended off
};

enum KioskState : int {
    kKioskRunning = 2,
    kKioskDone = 3,
    kKioskApplied = 4,  // a friend asked to work there
    kKioskPartTimeRunning = 5,
    kKioskPartTimeDone = 6,
};

enum CounterState : int {
    kCounterEmpty = 0,
    kCounterStocked = 1,  // or reserved by a tap for a batch
};

enum TableState : int {
    kTableFree = 0,
    kTableWaiting = 1,  // for a server
    kTableServing = 2,  // a server is on the way
    kTableEating = 3,
    kTableDirty = 4,
};

enum ChairState : int {
    kChairFree = 0,
    kChairReserved = 1,
    kChairSeated = 2,
    kChairVacated = 3,
};

enum GuestState : int {
    kGuestEntering = 0,
    kGuestSeekingChair = 1,
    kGuestWalkingToSeat = 2,
    kGuestWaitingForFood = 3,
    kGuestEating = 5,
    kGuestLeaving = 6,
    kGuestGone = 7,
};

enum ServerState : int {
    kServerIdle = 0,
    kServerFetching = 1,
    kServerCarrying = 2,
};
