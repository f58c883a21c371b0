#pragma once
// Tests of read-only folders and files also when they run as root, who may write anywhere: while a
// WithoutOverride lives, this thread lacks that power (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), and
// the programs it starts through withoutOverride() lack it as well.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

namespace wl::test {

class WithoutOverride {
public:
  WithoutOverride() {
    if (geteuid() != 0) return;
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    active_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~WithoutOverride() {
    if (active_) syscall(SYS_capset, &header_, saved_);
  }
  WithoutOverride(const WithoutOverride&) = delete;
  WithoutOverride& operator=(const WithoutOverride&) = delete;

private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool active_ = false;
};

/// A shell prefix that starts the command without the power to pass file permissions.
inline std::string withoutOverride() {
  return geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search -- " : "";
}

}  // namespace wl::test
