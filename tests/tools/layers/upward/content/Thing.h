// A content header, which game code must not include.
#pragma once
