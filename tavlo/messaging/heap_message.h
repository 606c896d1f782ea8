#pragma once

#include <cstring>
#include <new>

#include "tavlo/messaging/messaging.h"

// A message whose bytes are one heap block (new[]/delete[]), shared by both
// transports: the queue hands over the block it received into, ZeroMQ
// copies its frame into one.
class HeapMessage : public Message {
 public:
  void init(size_t size) override {
    close();
    if (size == 0) return;
    data = new (std::nothrow) char[size];
    this->size = data ? size : 0;
  }
  void init(char *src, size_t size) override {
    init(size);
    if (this->size > 0) std::memcpy(data, src, size);
  }
  void close() override {
    if (size > 0) delete[] data;
    data = nullptr;
    size = 0;
  }
  size_t getSize() override { return size; }
  char *getData() override { return data; }
  ~HeapMessage() override { close(); }

 protected:
  char *data = nullptr;
  size_t size = 0;
};
