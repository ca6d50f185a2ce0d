#include "Main/Pantallas/CarasPantallasJuego.h"

#include "base/RegistroCaras.h"

namespace {

InventarioJuego* s_inventario = nullptr;
VentanasInformacionJuego* s_ventanas = nullptr;
LibroColeccionJuego* s_libro = nullptr;

const AltaGrupoCara ALTAS_PANTALLAS[] = {
    {"InventarioJuego", "the inventory window the inventory screens show", "interface",
     [] { return s_inventario != nullptr; }},
    {"VentanasInformacionJuego", "the information windows the in-game windows screens show", "interface",
     [] { return s_ventanas != nullptr; }},
    {"LibroColeccionJuego", "the collection book's window", "interface", [] { return s_libro != nullptr; }},
};

}  // namespace

InventarioJuego* GetInventarioJuego() { return s_inventario; }
void PonInventarioJuego(InventarioJuego* inventario) { s_inventario = inventario; }
VentanasInformacionJuego* GetVentanasInformacionJuego() { return s_ventanas; }
void PonVentanasInformacionJuego(VentanasInformacionJuego* ventanas) { s_ventanas = ventanas; }
LibroColeccionJuego* GetLibroColeccionJuego() { return s_libro; }
void PonLibroColeccionJuego(LibroColeccionJuego* libro) { s_libro = libro; }
