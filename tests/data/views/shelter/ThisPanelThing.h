#pragma once
// A panel: its header is what only views include.
