#pragma once

// Makes the picture-date orders and the date action ask the metadata bridge.
void InstallBridgePictureDates();
