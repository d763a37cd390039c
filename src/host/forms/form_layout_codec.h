#pragma once

// The binary form of a window's stored layout:
//
//   "LWFM", u16 version 2, u16 0
//   the picture table: u32 number of pictures, then each picture as u32 length, the image
//   file (bitmap, icon or cursor) and zero bytes up to the next multiple of 4
//   the window's own values, as a store (see store_codec.h)
//   u32 number of placements
//   each placement: the host's values of the placement, as a store; then, for a custom
//   control, the byte 0x2D followed by the control's own store.
//
// Every picture with a file in the stores, the window's icon included, is a shared picture: an
// index into the table, which holds each distinct file once. Many buttons wear the same skins
// and cursor, so the table keeps the layout small and each image is decoded once; pictures
// that were equal files read back as one picture object.
//
// Stores carry their length in their header, so the file is read in place, store by store.

#include <QByteArray>
#include <QByteArrayView>

#include "host/forms/form_layout.h"
#include "host/store/store_codec.h"

namespace lirawen {

StoreResult<QByteArray> encodeFormLayout(const FormLayout& layout);

// Never reads outside `bytes` and never throws: a damaged layout is an error naming what and
// where.
StoreResult<FormLayout> decodeFormLayout(QByteArrayView bytes);

}  // namespace lirawen
