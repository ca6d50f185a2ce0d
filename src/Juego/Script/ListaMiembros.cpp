#include "Juego/Script/ListaMiembros.h"

#include <algorithm>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Script/MundoScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The bytes a member takes in a save: name, kind, group name and script index.
constexpr uint32_t BYTES_MIEMBRO = TAM_NOMBRE_SCRIPT + 4 + TAM_NOMBRE_SCRIPT + 4;

float Distancia2(const PosMundo& a, const PosMundo& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

void RegistroMiembro::ReconectaEstado()
{
    estado = nullptr;
    EntidadReferenciable* e = GetEntidad();
    EstadoMiembroScript* respuesta = nullptr;
    if (e != nullptr) e->RecibeEvento(EVENTO_ESTADO_MIEMBRO, &respuesta);
    estado = respuesta;
}

bool RegistroMiembro::IsDisponible() const
{
    return estado != nullptr && estado->disponible && estado->programaActual == nullptr;
}

bool RegistroMiembro::IsActivo() const { return estado != nullptr && estado->disponible && IsOperativo(); }

int32_t ListaMiembros::Lee(const NodoDatos* nodo)
{
    Vacia();
    const int32_t n = nodo != nullptr ? nodo->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* hijo = nodo->GetHijoIndice(i);
        if (hijo != nullptr) AnadeNombre(hijo->ValorTexto());
    }
    return 0;
}

void ListaMiembros::Vacia()
{
    Libera();
    valido = true;
}

void ListaMiembros::Libera()
{
    indice.clear();
    lista.clear();
    pendientes.clear();
    valido = false;
}

void ListaMiembros::Inserta(std::unique_ptr<RegistroMiembro> r)
{
    if (recorridos > 0) {
        pendientes.push_back(std::move(r));
        return;
    }
    lista.push_back(std::move(r));
    ReconstruyeIndice();
}

void ListaMiembros::TerminaRecorrido()
{
    if (recorridos > 0) --recorridos;
    if (recorridos > 0 || pendientes.empty()) return;
    for (auto& r : pendientes) lista.push_back(std::move(r));
    pendientes.clear();
    ReconstruyeIndice();
}

void ListaMiembros::AnadeNombre(const char* nombre)
{
    if (nombre == nullptr || BuscaBichoScript(nombre) == nullptr) return;
    auto r = std::make_unique<RegistroMiembro>();
    r->SetNombre(nombre);
    Inserta(std::move(r));
}

int32_t ListaMiembros::AnadeResuelto(const char* nombre)
{
    auto r = std::make_unique<RegistroMiembro>();
    r->SetNombre(nombre);
    const int32_t resultado = r->Resuelve();
    Inserta(std::move(r));
    return resultado;
}

void ListaMiembros::AnadeBicho(Bicho* b)
{
    if (b == nullptr) return;
    auto r = std::make_unique<RegistroMiembro>();
    r->SetBicho(b);
    r->ReconectaEstado();
    Inserta(std::move(r));
}

void ListaMiembros::AnadeEnte(Ente* e)
{
    if (e == nullptr) return;
    auto r = std::make_unique<RegistroMiembro>();
    r->SetEnte(e);
    r->ReconectaEstado();
    Inserta(std::move(r));
}

void ListaMiembros::Anade(const MiembroScript& registro)
{
    auto r = std::make_unique<RegistroMiembro>();
    static_cast<MiembroScript&>(*r) = registro;
    r->ReconectaEstado();
    Inserta(std::move(r));
}

void ListaMiembros::QuitaEntidad(const EntidadReferenciable* e)
{
    if (e == nullptr) return;
    for (auto it = lista.begin(); it != lista.end(); ++it)
        if ((*it)->IsEntidad(e)) {
            lista.erase(it);
            ReconstruyeIndice();
            return;
        }
}

void ListaMiembros::Quita(const char* nombre)
{
    if (Bicho* b = BuscaBichoScript(nombre))
        QuitaEntidad(b);
    else if (nombre != nullptr)
        QuitaEntidad(BuscaEnteMundoScript(nombre));
}

void ListaMiembros::QuitaBicho(const Bicho* b) { QuitaEntidad(b); }
void ListaMiembros::QuitaEnte(const Ente* e) { QuitaEntidad(e); }

void ListaMiembros::ReconstruyeIndice()
{
    indice.clear();
    indice.reserve(lista.size());
    for (auto& r : lista) indice.push_back(r.get());
}

void ListaMiembros::ReconectaEstados()
{
    for (RegistroMiembro* r : indice) r->ReconectaEstado();
}

RegistroMiembro* ListaMiembros::Get(int32_t i) const
{
    return i >= 0 && i < GetCuenta() ? indice[static_cast<size_t>(i)] : nullptr;
}

bool ListaMiembros::Contiene(const MiembroScript& registro) const
{
    for (const RegistroMiembro* r : indice)
        if (static_cast<const MiembroScript&>(*r) == registro) return true;
    return false;
}

int32_t ListaMiembros::BuscaBicho(const Bicho* b) const { return b != nullptr ? Busca(b) : -1; }

int32_t ListaMiembros::Busca(const EntidadReferenciable* e) const
{
    for (int32_t i = 0; i < GetCuenta(); ++i)
        if (indice[static_cast<size_t>(i)]->IsEntidad(e)) return i;
    return -1;
}

RegistroMiembro* ListaMiembros::NesimoDisponible(int32_t n) const
{
    for (RegistroMiembro* r : indice)
        if (r->IsDisponible() && --n == 0) return r;
    return nullptr;
}

bool ListaMiembros::IsDisponible(int32_t i) const
{
    const RegistroMiembro* r = Get(i);
    return r != nullptr && r->IsDisponible();
}

bool ListaMiembros::IsActivo(int32_t i) const
{
    const RegistroMiembro* r = Get(i);
    return r != nullptr && r->IsActivo();
}

RegistroMiembro* ListaMiembros::BuscaPorEvento(const void* argumento) const
{
    for (RegistroMiembro* r : indice) {
        EntidadReferenciable* e = r->GetEntidad();
        if (e == nullptr) continue;
        ConsultaMiembroScript consulta;
        consulta.argumento = argumento;
        e->RecibeEvento(EVENTO_CONSULTA_MIEMBRO, &consulta);
        if (consulta.afirmativo) return r;
    }
    return nullptr;
}

RegistroMiembro* ListaMiembros::BuscaActivoConScript(const char* nombre) const
{
    if (nombre == nullptr) return nullptr;
    for (RegistroMiembro* r : indice)
        if (r->IsActivo() && r->estado->programaActual != nullptr &&
            IgualesSinMayusculas(r->estado->programaActual->GetNombre(), nombre))
            return r;
    return nullptr;
}

RegistroMiembro* ListaMiembros::MasCercanoAPos(const PosMundo& punto) const
{
    RegistroMiembro* mejor = nullptr;
    float mejorDistancia = 0.0f;
    for (RegistroMiembro* r : indice) {
        if (r->IsMuerto()) continue;
        const float d = Distancia2(r->GetPos(), punto);
        if (mejor == nullptr || d < mejorDistancia) {
            mejor = r;
            mejorDistancia = d;
        }
    }
    return mejor;
}

RegistroMiembro* ListaMiembros::MasCercanoDisponibleEnEscenario(const PosMundo& punto, bool operativo) const
{
    const int32_t escenario = GetIndiceEscenarioPoligono(punto.poligono);
    RegistroMiembro* mejor = nullptr;
    float mejorDistancia = 0.0f;
    for (RegistroMiembro* r : indice) {
        if (r->GetNumEscenario() != escenario) continue;
        if (operativo ? !(r->estado != nullptr && r->estado->disponible && r->IsOperativo()) : !r->IsDisponible())
            continue;
        const float d = Distancia2(r->GetPos(), punto);
        if (mejor == nullptr || d < mejorDistancia) {
            mejor = r;
            mejorDistancia = d;
        }
    }
    return mejor;
}

int32_t ListaMiembros::CuentaVivos() const
{
    int32_t n = 0;
    for (const RegistroMiembro* r : indice)
        if (!r->IsMuerto()) ++n;
    return n;
}

int32_t ListaMiembros::CuentaVivosSinFlagEspecial() const
{
    int32_t n = 0;
    for (const RegistroMiembro* r : indice)
        if (!r->IsMuerto() && !r->IsFlagEspecial()) ++n;
    return n;
}

bool ListaMiembros::TodosEnZonaMapa(int32_t zona) const
{
    for (const RegistroMiembro* r : indice)
        if (r->IsOperativo() && !r->IsEnZonaMapa(zona)) return false;
    return true;
}

bool ListaMiembros::TodosVivosEnZonaMapa(int32_t zona) const
{
    for (const RegistroMiembro* r : indice)
        if (!r->IsMuerto() && !r->IsEnZonaMapa(zona)) return false;
    return true;
}

bool ListaMiembros::TodosVivosEnZonaEscenario(int32_t zona, int32_t escenario) const
{
    for (const RegistroMiembro* r : indice) {
        if (r->IsMuerto()) continue;
        const PoligonoMapa* p = r->GetSector();
        if (r->GetNumEscenario() != escenario || p == nullptr || zona < 0 || zona >= 128 ||
            (p->zonas[zona >> 5] & (1u << (zona & 31))) == 0)
            return false;
    }
    return true;
}

std::vector<int32_t> ListaMiembros::OrdenPorDistancia(const PosMundo& punto) const
{
    std::vector<int32_t> orden(indice.size());
    std::vector<float> distancias(indice.size());
    for (size_t i = 0; i < indice.size(); ++i) {
        orden[i] = static_cast<int32_t>(i);
        distancias[i] = Distancia2(indice[i]->GetPos(), punto);
    }
    std::stable_sort(orden.begin(), orden.end(), [&](int32_t a, int32_t b) {
        return distancias[static_cast<size_t>(a)] < distancias[static_cast<size_t>(b)];
    });
    return orden;
}

int32_t ListaMiembros::Resuelve()
{
    int32_t resultado = 0;
    for (RegistroMiembro* r : indice) {
        const int32_t uno = r->Resuelve();
        if (resultado == 0) resultado = uno;
    }
    return resultado;
}

int32_t ListaMiembros::Serializa(int32_t direccion, FlujoGrabaCarga* flujo, int32_t cuentaCargada)
{
    if (!direccion) {
        if (cuentaCargada < 0 || uint64_t(cuentaCargada) * BYTES_MIEMBRO > flujo->GetRestantes()) return 1;
        std::vector<std::unique_ptr<RegistroMiembro>> leidos;
        for (int32_t i = 0; i < cuentaCargada; ++i) {
            auto r = std::make_unique<RegistroMiembro>();
            if (r->Serializa(CARGA, flujo) || GrabaCargaNombreCrudo(CARGA, r->grupoScript, flujo) ||
                GrabaCargaValor(CARGA, &r->indiceScript, flujo))
                return 1;
            leidos.push_back(std::move(r));
        }
        Libera();
        valido = true;
        lista = std::move(leidos);
        ReconstruyeIndice();
        return 0;
    }
    for (RegistroMiembro* r : indice)
        if (r->Serializa(GRABA, flujo) || GrabaCargaNombreCrudo(GRABA, r->grupoScript, flujo) ||
            GrabaCargaValor(GRABA, &r->indiceScript, flujo))
            return 1;
    return 0;
}
