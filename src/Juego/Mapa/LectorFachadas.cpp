#include "Juego/Mapa/LectorFachadas.h"

#include <memory>

#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/Fachada.h"
#include "Juego/Mapa/FachadasMundo.h"
#include "Juego/Registros/Registros.h"
#include "data/NodoDatos.h"

LectorFachadas::~LectorFachadas()
{
    if (&GetServiciosFachada() == this) SetServiciosFachada(nullptr);
}

std::vector<DescripcionFachada*> LectorFachadas::Descripciones(Mundo& m) const
{
    return GetDescripcionesFachadaMundo(m);
}

int32_t LectorFachadas::Lee(Mundo& m, const NodoDatos* seccion)
{
    mundo = &m;
    SetServiciosFachada(this);
    const int32_t n = seccion != nullptr ? seccion->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        auto d = std::make_unique<DescripcionFachada>();
        if (d->Lee(seccion->GetHijoIndice(i)) != 0) break;
        DescripcionFachada* leida = d.get();
        if (!AnadeDescripcionFachadaMundo(m, d.release())) {
            delete leida;
            break;
        }
        std::unique_ptr<Area> area(RegistroTiposPared::CreaPorNombre("Fachada"));
        auto* fachada = dynamic_cast<Fachada*>(area.get());
        if (fachada == nullptr || fachada->Configura(leida) != 0) continue;  // the facade stays without a wall
        if (AnadeAreaMundo(m, area.get())) area.release();
    }
    return 0;
}

void LectorFachadas::PreparaTrasCarga(Mundo& m)
{
    mundo = &m;
    SetServiciosFachada(this);
    const std::vector<DescripcionFachada*> lista = Descripciones(m);
    for (DescripcionFachada* d : lista) d->EnlazaConexiones();
    for (DescripcionFachada* d : lista) d->PreparaTrasCarga();
    // A new frame stamp; at the end of its range it starts again with every mark cleared.
    if (marcaFrame == -1) {
        marcaFrame = 0;
        for (DescripcionFachada* d : lista) d->marca = 0;
    }
    ++marcaFrame;
    AgrupaFachadas(lista.data(), static_cast<int32_t>(lista.size()));
}

void LectorFachadas::SetMundo(Mundo& m)
{
    mundo = &m;
    SetServiciosFachada(this);
}

void LectorFachadas::OlvidaMundo()
{
    mundo = nullptr;
    if (&GetServiciosFachada() == this) SetServiciosFachada(nullptr);
}

Cable* LectorFachadas::BuscaCable(const char* nombre)
{
    return mundo != nullptr && nombre != nullptr && nombre[0] != '\0' ? BuscaCableDeMundo(*mundo, nombre) : nullptr;
}

int32_t LectorFachadas::GetNumEscenario(const char* nombre)
{
    return mundo != nullptr && nombre != nullptr ? GetNumEscenarioDeMundo(*mundo, nombre) : -1;
}

Bicho* LectorFachadas::BuscaBicho(const char* nombre, bool)
{
    return mundo != nullptr && nombre != nullptr && nombre[0] != '\0' ? BuscaBichoDeMundo(*mundo, nombre) : nullptr;
}

DescripcionFachada* LectorFachadas::GetFachadaBicho(const Bicho* b)
{
    // The motor keeps the facade it climbs as the bicho's navigation object; only a facade of
    // this world is answered.
    const void* objeto = b != nullptr ? GetObjetoNavegacionBicho(b) : nullptr;
    if (mundo == nullptr || objeto == nullptr) return nullptr;
    for (DescripcionFachada* d : Descripciones(*mundo)) {
        if (d == objeto) return d;
    }
    return nullptr;
}

DescripcionFachada* LectorFachadas::GetFachadaDeValla(const Bicho* valla)
{
    if (mundo == nullptr || valla == nullptr) return nullptr;
    for (DescripcionFachada* d : Descripciones(*mundo)) {
        if (d->BuscaElementoPorObjeto(valla) != nullptr) return d;
    }
    return nullptr;
}

DescripcionFachada* LectorFachadas::BuscaDescripcionFachada(int32_t id)
{
    if (mundo == nullptr) return nullptr;
    for (DescripcionFachada* d : Descripciones(*mundo)) {
        if (d->id == id) return d;
    }
    return nullptr;
}
