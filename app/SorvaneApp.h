#pragma once
// Sorvane's application object: runs the main dialog and ends.
#include "framework/ui/Application.h"

class CSorvaneApp : public CApplication
{
public:
    CSorvaneApp();
    bool InitApplication() override;
};
