#include "EngineGrafico/Escena/GEGestorCargaBase.h"

GEGestorCargaBase::~GEGestorCargaBase() = default;

void GEGestorCargaBase::Libera() { iniciado = false; }
