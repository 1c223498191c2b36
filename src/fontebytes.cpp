/*
 * Defines the stream interface's virtual destructor out of line, once.
 */
#include "fontebytes.h"

fonteBytes::~fonteBytes() = default;
