/*
 * Defines both categories with info and more severe messages enabled by default.
 */
#include "StoreLog.h"

Q_LOGGING_CATEGORY(lcStore, "parlanto.store", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNotes, "parlanto.notes", QtInfoMsg)
