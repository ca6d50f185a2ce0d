#include "Juego/Script/MiembroScriptCabeza.h"

#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Script/MiembroScript.h"

namespace {

struct TipoIcono {
    int32_t icono;
    int32_t ticks;
};
constexpr TipoIcono TIPOS_ICONO[IconoCabeza::NUM_TIPOS] = {{21, 10}, {23, 10},    {22, 10},
                                                           {21, 10}, {24, 20000}, {25, 10}};

}  // namespace

int32_t IconoCabeza::GetIcono(int32_t tipo) { return tipo >= 0 && tipo < NUM_TIPOS ? TIPOS_ICONO[tipo].icono : 0; }

int32_t IconoCabeza::GetDuracion(int32_t tipo) { return tipo >= 0 && tipo < NUM_TIPOS ? TIPOS_ICONO[tipo].ticks : 0; }

void IconoCabeza::Inicializa()
{
    ticks = 0;
    visible = false;
    bicho = nullptr;
}

void IconoCabeza::Muestra(int32_t tipo)
{
    if (bicho == nullptr || bicho->GetCompor() == nullptr || tipo < 0 || tipo >= NUM_TIPOS) return;
    bicho->PonIconoSobreCabeza(GetIcono(tipo));
    ticks = GetDuracion(tipo);
    visible = true;
}

void IconoCabeza::Actualiza()
{
    if (bicho == nullptr) return;
    if (visible && bicho->IsEstado(PALABRA_ENTIDAD, MiembroScript::MUERTO_O_ABATIDO)) Quita();
    if (ticks == 0) {
        if (visible) Quita();
        return;
    }
    --ticks;
}

void IconoCabeza::Quita()
{
    if (bicho != nullptr) bicho->PonIconoSobreCabeza(0);
    visible = false;
    ticks = 0;
}

void SeguimientoObjetivo::Actualiza(const MiembroScript& objetivoActual)
{
    Actualiza(objetivoActual.GetBicho(), objetivoActual.GetPos(), GetServiciosAnimador().GetTickMision());
}

void SeguimientoObjetivo::Actualiza(Bicho* b, const PosMundo& actual, int32_t t)
{
    if (b == objetivo && (t == tick || t == tick + 1))
        posAnterior = pos;
    else
        posAnterior = actual;
    if (t != tick) pos = actual;
    tick = t;
    objetivo = b;
}

PosMundo SeguimientoObjetivo::GetPosPrevista() const
{
    if (pos.poligono == nullptr || posAnterior.poligono == nullptr ||
        pos.poligono->geometria != posAnterior.poligono->geometria || pos.poligono->geometria == nullptr)
        return pos;
    const Vector3D inicio{pos.x, pos.y, pos.z};
    const Vector3D deseado{pos.x + TICKS_PREVISION * (pos.x - posAnterior.x),
                           pos.y + TICKS_PREVISION * (pos.y - posAnterior.y),
                           pos.z + TICKS_PREVISION * (pos.z - posAnterior.z)};
    ReferenciaSolido ignorado;
    if (objetivo != nullptr) ignorado.SetBicho(objetivo);
    PoligonoMapa* salida = nullptr;
    Vector3D alcanzado = inicio;
    // A free walk reaches the wanted point itself; a stopped one tells where it stopped.
    if (pos.poligono->geometria->MueveHastaConVolumen(inicio, deseado, pos.poligono, CLASE_PREVISION, &salida,
                                                      &alcanzado, nullptr, &ignorado))
        alcanzado = deseado;
    if (salida == nullptr) return pos;
    return PosMundo{alcanzado.x, alcanzado.y, alcanzado.z, salida};
}
