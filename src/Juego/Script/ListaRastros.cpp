#include "Juego/Script/ListaRastros.h"

#include <new>
#include <strings.h>

#include "Juego/Armas/EfectoRastro.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

ListaRastros::ListaRastros() = default;

ListaRastros::~ListaRastros() { Vacia(); }

EfectoRastro* ListaRastros::GetActivo(int32_t i) const
{
    return i >= 0 && i < GetNumActivos() ? activos[size_t(i)].efecto.get() : nullptr;
}

EfectoRastro* ListaRastros::GetNuevo(int32_t i) const
{
    return i >= 0 && i < GetNumNuevos() ? nuevos[size_t(i)].efecto.get() : nullptr;
}

void ListaRastros::PonOlor(Rastro& r)
{
    if (r.conOlor) return;
    ListaOlores* olores = GetCaraMundoSentidos().GetOlores();
    const EfectoRastro& e = *r.efecto;
    r.conOlor = olores != nullptr && olores->Anade(e.GetPosicion(), e.GetPoligono(), e.GetOrigen(), &e) != nullptr;
}

void ListaRastros::QuitaOlor(Rastro& r)
{
    if (!r.conOlor) return;
    if (ListaOlores* olores = GetCaraMundoSentidos().GetOlores()) olores->QuitaDe(r.efecto.get());
    r.conOlor = false;
}

bool ListaRastros::Anade(Bicho* bicho, const Vector3D& posicion, PoligonoMapa* poligono, const Vector3D& velocidad,
                         int32_t vida)
{
    if (recorriendoNuevos) return false;
    auto efecto = std::unique_ptr<EfectoRastro>(new (std::nothrow) EfectoRastro);
    if (!efecto) return false;
    const int32_t par[2] = {int32_t(velocidad.x), int32_t(velocidad.y)};
    if (efecto->Inicia(bicho, posicion, poligono, par, vida) != 0) return false;
    try {
        nuevos.push_back({std::move(efecto), false});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool ListaRastros::AnadeDeBicho(Bicho* bicho, int32_t vida)
{
    if (bicho == nullptr) return false;
    Vector3D velocidad;
    if (Motor* m = bicho->GetMotor())
        if (const Punto2D* v = m->GetVectorVelocidad()) velocidad = {v->x, v->y, 0.0f};
    return Anade(bicho, bicho->GetPosicion(), bicho->GetPoligono(), velocidad, vida);
}

void ListaRastros::Actualiza()
{
    recorriendoNuevos = true;
    for (Rastro& r : nuevos) {
        if (!r.efecto->IsActivo()) continue;
        try {
            activos.push_back(std::move(r));
        } catch (const std::bad_alloc&) {
            continue;
        }
    }
    nuevos.clear();
    recorriendoNuevos = false;
    std::vector<Rastro> quedan;
    quedan.reserve(activos.size());
    for (Rastro& r : activos) {
        if (!r.efecto->IsActivo()) {
            QuitaOlor(r);
            continue;
        }
        if (r.efecto->Cuenta() == 0) r.efecto->Libera();
        PonOlor(r);
        quedan.push_back(std::move(r));
    }
    activos.swap(quedan);
}

EfectoRastro* ListaRastros::BuscaPorNombre(const char* nombre) const
{
    if (nombre == nullptr) return nullptr;
    for (const Rastro& r : activos)
        if (strcasecmp(r.efecto->GetNombre(), nombre) == 0) return r.efecto.get();
    return nullptr;
}

void ListaRastros::Vacia()
{
    for (std::vector<Rastro>* lista : {&activos, &nuevos}) {
        for (Rastro& r : *lista) QuitaOlor(r);
        lista->clear();
    }
}

int32_t ListaRastros::GrabaCargaLista(int32_t direccion, std::vector<Rastro>& lista, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = int32_t(lista.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (direccion == CARGA) {
        if (cuenta < 0 || uint64_t(cuenta) * EfectoRastro::BYTES_DATOS > flujo->GetRestantes()) return 1;
        try {
            lista.reserve(size_t(cuenta));
            for (int32_t i = 0; i < cuenta; ++i) {
                auto efecto = std::unique_ptr<EfectoRastro>(new (std::nothrow) EfectoRastro);
                if (!efecto) return 1;
                lista.push_back({std::move(efecto), false});
            }
        } catch (const std::bad_alloc&) {
            return 1;
        }
    }
    for (Rastro& r : lista)
        if (r.efecto->GrabaCarga(direccion, flujo) != 0) return 1;
    return 0;
}

int32_t ListaRastros::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (direccion == CARGA) Vacia();
    if (GrabaCargaLista(direccion, activos, flujo) != 0 || GrabaCargaLista(direccion, nuevos, flujo) != 0) {
        if (direccion == CARGA) Vacia();
        return 1;
    }
    return 0;
}
