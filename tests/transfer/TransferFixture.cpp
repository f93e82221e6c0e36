/*
 * Wires the simulated device into a serial line, a plot and a firmware simulation, and builds the
 * application over the host and those links. It then fills the shared record with the model,
 * device ID, ports and profile that a transfer test starts from. Tests can also switch to a
 * parallel port and collect each new text a named form shows.
 */
#include "tests/transfer/TransferFixture.h"

#include "startup/ModelTable.h"

namespace transfer_tests {

TransferFixture::TransferFixture(FixtureOptions options)
    : device(options.model, options.deviceId ? std::optional<int>(options.deviceId) : std::nullopt),
      simLine(device, host, sim::SimLineOptions{{1}, options.baud, 2048}),
      line(simLine),
      plot(device),
      firmware(device),
      app(taskhelm::Platform{host, host, line, parlink, platform::Regional{}, folder.path,
                             options.edition}),
      s(app.s) {
  taskhelm::InitModelTable(app);
  s.ModelCode = taskhelm::HeldModel(static_cast<int16_t>(options.model));
  // A deviceId of 0 stands for the model number, here and in the device's construction just above.
  s.DeviceId = static_cast<int16_t>(options.deviceId ? options.deviceId : options.model);
  s.PlotterPresent = true;
  s.ReportErrors = true;
  s.PortName = "COM1";
  s.LptPortName = "LPT0";
  taskhelm::ApplyModelProfile(app);
}

void TransferFixture::UseParallelPort(int lpt) {
  s.PortName = "COM0";
  s.LptPortName = "LPT" + std::to_string(lpt);
  s.LptNumber = static_cast<int16_t>(lpt);
}

void TransferFixture::Watch(const std::string& formName, const std::function<std::string()>& read,
                            std::vector<std::string>& into) {
  auto previous = host.onChange;
  // Chains to the earlier handler, so several Watch calls each keep collecting.
  host.onChange = [previous, formName, read, &into](forms::Form& form) {
    if (previous) previous(form);
    if (form.Name() != formName) return;
    std::string now = read();
    // A text equal to the last one collected is not stored again.
    if (into.empty() || into.back() != now) into.push_back(now);
  };
}

}  // namespace transfer_tests
