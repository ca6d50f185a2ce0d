#include "Juego/Bichos/EfectoSalpicadura.h"

#include <new>

#include "EngineGrafico/Efectos/GEEfectoSecuencia.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Bichos/Bicho.h"

EfectoSalpicadura::~EfectoSalpicadura()
{
    if (configurado != 0) LiberaEfecto();
}

void EfectoSalpicadura::LiberaEfecto()
{
    if (efecto == nullptr) return;
    efecto->Quita();
    delete efecto;
    efecto = nullptr;
}

bool EfectoSalpicadura::Libera()
{
    if (configurado == 0) return false;
    LiberaEfecto();
    return EfectoAnimado::Libera();
}

int32_t EfectoSalpicadura::Crea(Bicho* bichoDado, const Vector3D* posicionDada, PoligonoMapa* poligonoDado,
                                GELibreriaGrafica* libreria, float orden, int32_t primera, int32_t frames, int32_t modo,
                                float pasoVida)
{
    Libera();
    LiberaEfecto();
    if (Configura(bichoDado, posicionDada, poligonoDado) != 0) return 1;
    efecto = new (std::nothrow) GEEfectoSimple();
    if (efecto == nullptr) return 1;
    GEEscenarioEfectos* escena = GetServiciosAnimador().GetEscenarioEfectos(bicho->GetEscenario());
    if (escena == nullptr || primera < 0 || frames <= 0 || modo < 0) return 1;
    const float punto[3] = {posicion.x, posicion.y, posicion.z};
    return efecto->Crea(escena, punto, orden, libreria, uint32_t(primera), uint32_t(frames), uint32_t(modo), pasoVida);
}

void EfectoSalpicadura::Inicia()
{
    enMarcha = 1;
    terminado = 0;
}

void EfectoSalpicadura::Actualiza()
{
    if (enMarcha != 1 || efecto == nullptr) return;
    efecto->Avanza();
    if (efecto->IsActivo() && efecto->restante > 0.0f) return;
    terminado = 1;
    enMarcha = 0;
    LiberaEfecto();
}
