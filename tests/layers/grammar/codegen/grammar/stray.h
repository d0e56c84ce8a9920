// A file directly in codegen/grammar belongs to none of its folders: the
// layer check must refuse it.
#pragma once
