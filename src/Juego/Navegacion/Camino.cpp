#include "Juego/Navegacion/Camino.h"

#include <cmath>
#include <new>

int32_t Camino::CreaEtapas(int32_t cuenta)
{
    etapas.reset();
    origen = {};
    destino = {};
    poligonoDestino = nullptr;
    usuarioEscala = conSubtramos = recto = longitudCalculada = reservado = 0;
    longitud = 0.0f;
    palabra = 0;
    if (cuenta == 0) {
        numEtapas = 0;
        return 0;
    }
    numEtapas = 0;
    if (cuenta <= 1) return 0;
    etapas.reset(new (std::nothrow) EtapaCamino[cuenta - 1]);
    if (!etapas) return 1;
    numEtapas = static_cast<uint32_t>(cuenta - 1);
    return 0;
}

void Camino::Reinicia()
{
    CreaEtapas(1);
    etapa0.Vacia();
    configurado = 1;
}

void Camino::Libera()
{
    etapas.reset();
    numEtapas = 0;
}

EtapaCamino* Camino::GetEtapa(int32_t i)
{
    if (i == 0) return &etapa0;
    if (i < 0 || i > static_cast<int32_t>(numEtapas)) return nullptr;
    return &etapas[i - 1];
}

float Camino::GetLongitud()
{
    if (longitudCalculada) return longitud;
    float total = 0.0f;
    Vector3D anterior = origen;
    for (int32_t i = 0; i <= GetNumEtapas(); ++i) {
        const EtapaCamino* e = GetEtapa(i);
        const Vector3D siguiente = i < GetNumEtapas() ? GetEtapa(i + 1)->punto : destino;
        if (e->tipo != LOCALIZACION_PUERTA_ESCENARIO) {
            const float dx = siguiente.x - anterior.x, dy = siguiente.y - anterior.y, dz = siguiente.z - anterior.z;
            total += std::sqrt(dx * dx + dy * dy + dz * dz);
        }
        anterior = siguiente;
    }
    longitud = total;
    longitudCalculada = 1;
    return longitud;
}
