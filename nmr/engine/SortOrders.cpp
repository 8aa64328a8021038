#include "engine/SortOrders.h"

// Placeholder until the comparators land: keeps the collected order.
void SortItems(DescriptorList&, int) {}
