#include "Juego/Percepcion/Olfato.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "data/GrabaCarga.h"

void Olfato::Inicializa(Bicho* propietario, float alcance)
{
    Libera();
    flags &= ~FLAG_ACTIVO;
    radio = alcance;
    radioCuad = alcance * alcance;
    dueno = propietario;
    vinculado = 1;
}

void Olfato::Activa(bool activo)
{
    if (activo)
        flags |= FLAG_ACTIVO;
    else
        flags &= ~FLAG_ACTIVO;
}

void Olfato::Libera()
{
    if (!vinculado) return;
    olores.Vacia();
    vinculado = 0;
}

void Olfato::Actualiza()
{
    if (!IsActivo()) return;
    olores.Vacia();
    if (dueno == nullptr) return;
    Bicho* nariz = dueno->GetPoligono() != nullptr ? dueno : dueno->GetVehiculo();
    if (nariz == nullptr || nariz->GetPoligono() == nullptr) return;
    CaraMundoSentidos& mundo = GetCaraMundoSentidos();
    ListaOlores* lista = mundo.GetOlores();
    if (lista == nullptr) return;
    const int32_t escena = mundo.GetEscenarioDePoligono(nariz->GetPoligono());
    const Vector3D& p = nariz->GetPosicion();
    CIteradorLista<FuenteOlor*> it;
    for (it.Inicia(&lista->GetFuentes(), true); !it.IsFinal(); it.Avanza()) {
        FuenteOlor* f = it.Actual();
        if (f == nullptr || f->bicho == dueno || f->poligono == nullptr) continue;
        if (mundo.GetEscenarioDePoligono(f->poligono) != escena) continue;
        const float dx = f->posicion.x - p.x, dy = f->posicion.y - p.y, dz = f->posicion.z - p.z;
        if (dx * dx + dy * dy + dz * dz <= radioCuad) olores.Anade(f);
    }
}

void Olfato::Olvida(const FuenteOlor* fuente)
{
    CIteradorLista<FuenteOlor*> it;
    for (it.Inicia(&olores, true); !it.IsFinal();)
        if (it.Actual() == fuente)
            it.BorraActual();
        else
            it.Avanza();
}

int32_t Olfato::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (direccion == CARGA) {
        olores.Vacia();
        dueno = nullptr;
        flags &= ~FLAG_ACTIVO;
    }
    auto falla = [&] {
        olores.Vacia();
        vinculado = 0;
        return 1;
    };
    if (GrabaCargaValor(direccion, &vinculado, flujo) != 0) return falla();
    if (!vinculado) return 0;
    if (direccion == CARGA && vinculado > 1) return falla();
    // The bound byte once more, then the flags and the reach.
    uint8_t copia = vinculado;
    if (GrabaCargaValor(direccion, &copia, flujo) != 0 || copia != vinculado) return falla();
    if (GrabaCargaValor(direccion, &flags, flujo) != 0 || GrabaCargaValor(direccion, &radio, flujo) != 0 ||
        GrabaCargaValor(direccion, &radioCuad, flujo) != 0)
        return falla();
    if (GrabaCargaBicho(direccion, &dueno, flujo) != 0 || dueno == nullptr) return falla();
    return 0;
}
