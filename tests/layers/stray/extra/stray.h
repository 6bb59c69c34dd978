// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture of the layer check: a folder that belongs to no layer.
#pragma once
