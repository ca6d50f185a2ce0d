#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Intendencia/ListasBichos.h"

#include <cstdio>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Script/BloquesScript.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t TIPO_SOLDADO_SCRIPT = 30;
constexpr int32_t TIPO_SOLDADO_PATRULLA = 8;
constexpr uint32_t ENTIDAD_MUERTO = 0x1;
constexpr uint32_t ENTIDAD_ABATIDO = 0x20;
constexpr uint32_t ENTIDAD_CAIDO = 0x800000;
constexpr uint32_t CRIATURA_AMORDAZADO = 0x8000000;
constexpr uint32_t MAX_MIEMBROS = 1u << 16;
constexpr uint32_t MAX_LISTAS = 1u << 16;
constexpr int32_t TAM_NOMBRE_LISTA = 200;

bool IsCaido(const Bicho* b)
{
    return b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_CAIDO) || b->IsEstado(PALABRA_CRIATURA, CRIATURA_AMORDAZADO);
}

// Whether `contenedor` holds the character: its carrier, the vehicle it is inside or its hiding
// place.
bool IsContenedorDe(const Bicho* contenedor, const Bicho* b)
{
    return contenedor &&
           (b->GetPortador() == contenedor || b->GetVehiculo() == contenedor || b->GetEscondite() == contenedor);
}

}  // namespace

bool IsSoldadoAleman(const Bicho* bicho)
{
    return bicho &&
           (bicho->GetTipoCompor() == TIPO_SOLDADO_SCRIPT || bicho->GetTipoCompor() == TIPO_SOLDADO_PATRULLA) &&
           bicho->GetBandoActual() == BANDO_ALEMAN;
}

bool ListaBichos::IsVivo(const Bicho* b)
{
    return b && !b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO | ENTIDAD_ABATIDO);
}

void ListaBichos::AnadeBicho(Bicho* bicho)
{
    auto m = std::make_unique<Miembro>();
    m->bicho.Enlaza(bicho);
    if (bicho) std::snprintf(m->nombre, sizeof m->nombre, "%s", bicho->GetNombre());
    miembros.push_back(std::move(m));
    ++cuentaVivos;
}

void ListaBichos::AnadeNombre(const char* texto)
{
    auto m = std::make_unique<Miembro>();
    std::snprintf(m->nombre, sizeof m->nombre, "%s", texto ? texto : "");
    miembros.push_back(std::move(m));
    ++cuentaVivos;
}

void ListaBichos::AnadeTodosLosAlemanes()
{
    if (!vinculada) {
        pendientesAlemanes = 1;
        return;
    }
    CListaProtegida<Bicho*>* bichos = GetBichosMundoEnCurso();
    if (!bichos) return;
    CIteradorListaProtegida<Bicho*> it;
    for (it.Inicia(bichos, true); !it.iterador.IsFinal(); it.iterador.Avanza())
        if (Bicho* b = it.iterador.Actual(); IsSoldadoAleman(b)) AnadeBicho(b);
}

void ListaBichos::Vincula()
{
    vinculada = 1;
    if (pendientesAlemanes == 1) {
        AnadeTodosLosAlemanes();
        pendientesAlemanes = 0;
    }
    Revincula();
}

void ListaBichos::Revincula()
{
    for (auto& m : miembros) m->bicho.Enlaza(m->nombre[0] ? BuscaBichoMundoEnCurso(m->nombre) : nullptr);
}

void ListaBichos::NotificaMuerte(Bicho* bicho)
{
    if (!bicho) return;
    for (auto& m : miembros)
        if (m->bicho.Get() == bicho && !m->muerteContada) {
            m->muerteContada = 1;
            --cuentaVivos;
        }
}

int32_t ListaBichos::CuentaVivos(bool sinCaidos) const
{
    if (!vinculada) return 0;
    int32_t n = 0;
    for (const auto& m : miembros) {
        const Bicho* b = m->bicho.Get();
        if (IsVivo(b) && !(sinCaidos && IsCaido(b))) ++n;
    }
    return n;
}

bool ListaBichos::TodosEnZona(const ListaZonasMapa& zonas, int32_t zona, bool ignorarMuertos) const
{
    for (const auto& m : miembros) {
        const Bicho* b = m->bicho.Get();
        if (ignorarMuertos && !IsVivo(b)) continue;
        if (!b || !zonas.IsBichoEnZona(b, zona)) return false;
    }
    return true;
}

bool ListaBichos::AlgunoEnZona(const ListaZonasMapa& zonas, int32_t zona, bool ignorarMuertos) const
{
    for (const auto& m : miembros) {
        const Bicho* b = m->bicho.Get();
        if (!b || (ignorarMuertos && !IsVivo(b))) continue;
        if (zonas.IsBichoEnZona(b, zona)) return true;
    }
    return false;
}

bool ListaBichos::Contiene(const Bicho* bicho) const
{
    if (!bicho) return false;
    for (const auto& m : miembros)
        if (m->bicho.Get() == bicho) return true;
    return false;
}

bool ListaBichos::ContieneContenedorDe(const Bicho* bicho) const
{
    if (!bicho || (!bicho->GetPortador() && !bicho->GetVehiculo() && !bicho->GetEscondite())) return false;
    for (const auto& m : miembros)
        if (IsContenedorDe(m->bicho.Get(), bicho)) return true;
    return false;
}

bool ListaBichos::EstanEnContenedores(const ListaBichos& otra, bool todos) const
{
    for (const auto& m : otra.miembros) {
        const bool dentro = m->bicho.Get() && ContieneContenedorDe(m->bicho.Get());
        if (todos && !dentro) return false;
        if (!todos && dentro) return true;
    }
    return todos;
}

bool ListaBichos::TienenObjetoDeTipo(int32_t tipo, bool todos) const
{
    for (const auto& m : miembros) {
        Bicho* b = m->bicho.Get();
        const bool tiene = b && b->TieneObjetoDeTipo(tipo);
        if (todos && !tiene) return false;
        if (!todos && tiene) return true;
    }
    return todos;
}

bool ListaBichos::EstanEn(const Bicho* entidad, bool todos) const
{
    for (const auto& m : miembros) {
        const Bicho* b = m->bicho.Get();
        const bool dentro = b && IsContenedorDe(entidad, b);
        if (todos && !dentro) return false;
        if (!todos && dentro) return true;
    }
    return todos;
}

int32_t ListaBichos::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t cuenta = uint32_t(miembros.size());
    if (GrabaCargaCuenta(direccion, cuenta, TAM_NOMBRE_MIEMBRO + 1, MAX_MIEMBROS, flujo)) return 1;
    if (!direccion) {
        miembros.clear();
        for (uint32_t i = 0; i < cuenta; ++i) miembros.push_back(std::make_unique<Miembro>());
    }
    for (auto& m : miembros)
        if (GrabaCargaNombreCrudo(direccion, m->nombre, flujo) || GrabaCargaValor(direccion, &m->muerteContada, flujo))
            return 1;
    return 0;
}

int32_t ListaBichos::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &configurado, flujo) || GrabaCargaValor(direccion, &cuentaVivos, flujo) ||
        Serializa(direccion, flujo) || GrabaCargaValor(direccion, &vinculada, flujo) ||
        GrabaCargaValor(direccion, &pendientesAlemanes, flujo))
        return 1;
    if (!direccion) {
        configurado = configurado != 0 ? 1 : 0;
        vinculada = vinculada != 0 ? 1 : 0;
        if (pendientesAlemanes != 0 && pendientesAlemanes != 1) return 1;
    }
    return 0;
}

void ListaBichos::SetNombreLista(const char* texto)
{
    nombre.reset();
    if (!texto || !texto[0]) return;
    const size_t n = std::strlen(texto);
    nombre.reset(new char[n + 1]);
    std::memcpy(nombre.get(), texto, n + 1);
}

void ListaBichos::Vacia()
{
    miembros.clear();
    cuentaVivos = 0;
}

void ListaBichos::Libera()
{
    Vacia();
    nombre.reset();
    vinculada = 0;
    pendientesAlemanes = 0;
    configurado = 0;
}

// ---- The named lists ------------------------------------------------------------------------------

void ListasBichos::LeeLista(ListaBichos& lista, const NodoDatos* nodo)
{
    lista.Libera();
    lista.configurado = 1;
    char nombre[TAM_NOMBRE_LISTA] = {};
    if (nodo) nodo->GetCadena("NOMBRE", nombre, sizeof nombre, "");
    lista.SetNombreLista(nombre);
    if (const NodoDatos* bichos = nodo ? nodo->GetHijo("BICHOS") : nullptr) {
        for (int32_t i = 0; i < bichos->GetNumHijos(); ++i) {
            char miembro[ListaBichos::TAM_NOMBRE_MIEMBRO] = {};
            if (const NodoDatos* h = bichos->GetHijoIndice(i)) h->ValorCadena(miembro, sizeof miembro);
            lista.AnadeNombre(miembro);
        }
        return;
    }
    char especial[TAM_NOMBRE_LISTA] = {};
    if (nodo) nodo->GetCadena("ESPECIAL", especial, sizeof especial, "");
    if (IgualesSinMayusculas(especial, "TODOS_LOS_ALEMANES")) {
        lista.Vacia();
        lista.AnadeTodosLosAlemanes();
        return;
    }
    lista.Vacia();
    lista.SetNombreLista(nullptr);
}

int32_t ListasBichos::Lee(const NodoDatos* nodo)
{
    Libera();
    const int32_t n = nodo ? nodo->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        auto lista = std::make_unique<ListaBichos>();
        LeeLista(*lista, nodo->GetHijoIndice(i));
        listas.push_back(std::move(lista));
    }
    configurado = 1;
    return 0;
}

int32_t ListasBichos::GetIndiceLista(const char* nombre) const
{
    if (!nombre) return -1;
    for (size_t i = 0; i < listas.size(); ++i)
        if (const char* n = listas[i]->GetNombreLista(); n && std::strcmp(n, nombre) == 0) return int32_t(i);
    return -1;
}

ListaBichos* ListasBichos::GetLista(int32_t indice) const
{
    if (indice < 0 || size_t(indice) >= listas.size()) return nullptr;
    ListaBichos* l = listas[size_t(indice)].get();
    return l->GetNombreLista() ? l : nullptr;
}

void ListasBichos::Vincula()
{
    for (auto& l : listas) l->Vincula();
}

void ListasBichos::Revincula()
{
    for (auto& l : listas) l->Revincula();
}

void ListasBichos::NotificaMuerte(Bicho* bicho)
{
    for (auto& l : listas) l->NotificaMuerte(bicho);
}

void ListasBichos::Libera()
{
    listas.clear();
    configurado = 0;
}

int32_t ListasBichos::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t cuenta = uint32_t(listas.size());
    if (!direccion) Libera();
    // A list takes at least its 5 + 4 + 5 bytes and its name's presence word.
    if (GrabaCargaCabeceraTabla(direccion, configurado, cuenta, 18, MAX_LISTAS, flujo)) return 1;
    for (uint32_t i = 0; i < cuenta; ++i) {
        if (!direccion) listas.push_back(std::make_unique<ListaBichos>());
        ListaBichos& l = *listas[i];
        std::unique_ptr<char[]> nombre;
        if (direccion && l.GetNombreLista()) {
            const size_t n = std::strlen(l.GetNombreLista());
            nombre.reset(new char[n + 1]);
            std::memcpy(nombre.get(), l.GetNombreLista(), n + 1);
        }
        if (l.GrabaCarga(direccion, flujo) || GrabaCargaTextoAcotado(direccion, nombre, TAM_NOMBRE_LISTA - 1, flujo))
            return 1;
        if (!direccion) l.SetNombreLista(nombre.get());
    }
    return 0;
}
