#include "Main/Arranque/FasesPrueba.h"

#include <cstdio>

#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Mundo/Mundo.h"
#include "Main/Arranque/PalabraOpcion.h"

void InformaFases(int32_t tick, const std::string& lista)
{
    if (g_Mundo == nullptr || !g_Mundo->IsCargado()) return;
    for (const std::string& nombre : PartesPorComas(lista)) {
        Bicho* b = g_Mundo->BuscaBicho(nombre.c_str());
        if (b == nullptr) {
            std::printf("Prueba: fases %d %s ausente\n", tick, nombre.c_str());
            continue;
        }
        auto* soldado = dynamic_cast<ComporAlemanScript*>(b->GetCompor());
        if (soldado == nullptr) {
            std::printf("Prueba: fases %d %s sin soldado\n", tick, nombre.c_str());
            continue;
        }
        const BloquePublicoSoldado& s = soldado->GetBloque();
        const Bicho* vehiculo = b->GetVehiculo();
        std::printf("Prueba: fases %d %s estado %d actividad %d fase %d comando %d paso %d invasion %d:%d puesto %d "
                    "icono %d vehiculo %s\n",
                    tick, nombre.c_str(), s.estado, s.actividad, s.faseActividad, s.tipoComando, s.faseComando,
                    s.tipoEstado5, s.valorEstado5, s.tipoEstado8, soldado->iconoVisible ? soldado->iconoMostrado : 0,
                    vehiculo != nullptr ? vehiculo->GetNombre() : "-");
    }
    std::fflush(stdout);
}
