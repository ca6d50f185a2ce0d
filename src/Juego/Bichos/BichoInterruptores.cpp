// A bicho's side and links, the switches of its parts and senses, its marks, and what it sees and
// has around it: the company of its own side and the Germans that can see it.
#include <algorithm>
#include <vector>

#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/SellosCompania.h"

namespace {

constexpr uint32_t ENTIDAD_MUERTO = 0x1;
constexpr uint32_t ENTIDAD_ABATIDO = 0x20;
constexpr uint32_t ENTIDAD_INACTIVO = 0x1000;
constexpr float RADIO_COMPANIA = 100.0f;
constexpr int32_t CELDAS_VISUAL = 5;
constexpr float TAM_CELDA = 64.0f;

ServiciosColocacion& C() { return GetServiciosColocacion(); }

// The contact grid of the bicho's scenario; null without a world, a geometry or a grid.
RejillaColision* RejillaDe(const Bicho* b)
{
    GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(b->GetEscenario());
    return g != nullptr ? g->rejillaColision.get() : nullptr;
}

// Calls `visita` for every bicho entered in the grid's cells covering the square of that half
// side around the point, as long as it answers false; whether one answered true. `anticipa` is
// handed each bicho of a cell's list before the one ahead of it is visited (to ask for the memory
// the visit will touch).
template <class F, class A = void (*)(Bicho*)>
bool RecorreCeldas(
    RejillaColision& rejilla, float x, float y, float semilado, F visita, A anticipa = [](Bicho*) {})
{
    const CoordCelda desde = rejilla.GetCeldaAcotada(x - semilado, y - semilado);
    const CoordCelda hasta = rejilla.GetCeldaAcotada(x + semilado, y + semilado);
    for (int32_t fila = desde.fila; fila <= hasta.fila; ++fila) {
        for (int32_t columna = desde.columna; columna <= hasta.columna; ++columna) {
            CeldaColision* celda = rejilla.HayBichosEn(columna, fila) ? rejilla.GetCeldaEn(columna, fila) : nullptr;
            if (celda == nullptr) continue;
            for (NodoCeldaColision<CuerpoBicho>* n = celda->bichos.siguiente; n != &celda->bichos; n = n->siguiente) {
                if (n->siguiente != &celda->bichos && n->siguiente->elemento != nullptr)
                    anticipa(static_cast<Bicho*>(n->siguiente->elemento));
                if (n->elemento != nullptr && visita(static_cast<Bicho*>(n->elemento))) return true;
            }
        }
    }
    return false;
}

// The companion counts' stamps noted while deferred, for the cells of one contact grid.
struct SellosAplazados {
    int32_t vivos = 0;  // deferrals alive
    RejillaColision* rejilla = nullptr;  // the grid of the noted cells
    std::vector<uint32_t> marcas;  // per cell of the grid, row after row: the newest stamp noted, 0 none
    std::vector<CoordCelda> celdas;  // the cells with a stamp noted, in no order

    size_t Indice(CoordCelda c) const
    {
        return static_cast<size_t>(c.fila) * static_cast<size_t>(rejilla->GetNumColumnas()) +
               static_cast<size_t>(c.columna);
    }
};

SellosAplazados& Aplazados()
{
    static SellosAplazados s;
    return s;
}

}  // namespace

void AplicaSellosCompania()
{
    SellosAplazados& s = Aplazados();
    if (s.celdas.empty()) return;
    // Oldest first: a bicho entered in two cells keeps the newer stamp, as the later count left it.
    std::sort(s.celdas.begin(), s.celdas.end(),
              [&](CoordCelda a, CoordCelda b) { return s.marcas[s.Indice(a)] < s.marcas[s.Indice(b)]; });
    for (const CoordCelda c : s.celdas) {
        uint32_t& marca = s.marcas[s.Indice(c)];
        if (CeldaColision* celda = s.rejilla->GetCeldaEn(c.columna, c.fila))
            for (NodoCeldaColision<CuerpoBicho>* n = celda->bichos.siguiente; n != &celda->bichos; n = n->siguiente)
                if (n->elemento != nullptr) static_cast<Bicho*>(n->elemento)->SetMarcaVisita(marca);
        marca = 0;
    }
    s.celdas.clear();
}

SellosCompaniaAplazados::SellosCompaniaAplazados() { ++Aplazados().vivos; }

SellosCompaniaAplazados::~SellosCompaniaAplazados()
{
    if (--Aplazados().vivos == 0) AplicaSellosCompania();
}

// ---- Sides and links ------------------------------------------------------------------------

void Bicho::SetBando(int32_t bando)
{
    if (HayMundoEnCurso()) {
        if (bandoActual == BANDO_ALIADO) QuitaAliadoMundo(this);
        if (bandoActual == BANDO_ALEMAN) QuitaEnemigoMundo(this);
    }
    bandoActual = bando;
    if (HayMundoEnCurso()) {
        if (bando == BANDO_ALIADO) AnadeAliadoMundo(this);
        if (bando == BANDO_ALEMAN) AnadeEnemigoMundo(this);
    }
}

bool Bicho::CuentaComoAliado() const
{
    return bandoDefinido == BANDO_ALIADO ||
           IsEstado(PALABRA_CRIATURA, CRIATURA_CUENTA_COMO_ALIADO_1 | CRIATURA_CUENTA_COMO_ALIADO_2);
}

void Bicho::SetVehiculo(Bicho* b)
{
    contadorParpadeo = 0;
    ApagaResaltado();
    vehiculo = b;
}

void Bicho::SetPortador(Bicho* b)
{
    contadorParpadeo = 0;
    ApagaResaltado();
    portador = b;
}

void Bicho::SetContenedor(Bicho* b)
{
    contadorParpadeo = 0;
    ApagaResaltado();
    contenedor = b;
}

// ---- Parts ------------------------------------------------------------------------------------

void Bicho::SetAnimador(Animador* nuevo)
{
    if (animador.get() != nuevo) animador.reset(nuevo);
}

void Bicho::SetObjetoMundo(ObjetoMundo* nuevo)
{
    if (objetoMundo.get() != nuevo) objetoMundo.reset(nuevo);
}

void Bicho::SetPuntoManejo(const char* definicion)
{
    if (definicion == nullptr || definicion[0] == '\0') return;
    DatosAproximacion* nuevos = C().LeeDatosAproximacionNombrados(definicion);
    if (nuevos == nullptr) return;
    if (datosAproximacion != nullptr) GetServiciosNavegacionBicho().DestruyeDatosAproximacion(datosAproximacion);
    datosAproximacion = nuevos;
}

void Bicho::AvisaBajaCompor()
{
    if (compor != nullptr) compor->AlRetirar();
}

bool Bicho::GetDatoOrden(int32_t& valor) const
{
    if (flagOrden == 0) {
        valor = 0;
        return false;
    }
    valor = palabraOrden;
    return true;
}

void Bicho::CambiaAcoso(int32_t contador, int32_t, bool anade)
{
    if (contadoresAcoso != nullptr) contadoresAcoso->Cambia(contador, anade);
}

void Bicho::MarcaTickActual()
{
    AplicaSellosCompania();
    if (HayMundoEnCurso()) marcaVisita = GetMarcaVisitaMundo();
}

bool Bicho::MarcadoEnTickActual() const
{
    AplicaSellosCompania();
    return HayMundoEnCurso() && marcaVisita == GetMarcaVisitaMundo();
}

void Bicho::RegistraDummyEnMundo(int32_t flag)
{
    if (dummy == nullptr) return;
    if (flag == 1) {
        AnadeDummyActivoMundo(dummy);
        dummy->flags |= DUMMY_FUERA_DE_ACTIVOS;
        return;
    }
    QuitaDummyActivoMundo(dummy);
    dummy->flags &= ~DUMMY_FUERA_DE_ACTIVOS;
}

// ---- Motor and senses -------------------------------------------------------------------------

int32_t Bicho::SetMotorEvitaBichos(int32_t valor) { return motor != nullptr ? C().SetEvitaBichos(this, valor) : 0; }

void Bicho::SetParamVista(bool activa)
{
    if (vista != nullptr) C().SetParamVista(this, activa);
}

void Bicho::SetOidoActivo(bool activo)
{
    if (oido != nullptr) GetServiciosSentidosBicho().ActivaOido(oido, activo);
}

void Bicho::SetOlfatoActivo(bool activo)
{
    if (olfato != nullptr) GetServiciosSentidosBicho().ActivaOlfato(olfato, activo);
}

Vista* Bicho::GetVistaActiva()
{
    if (vista == nullptr || IsEstado(PALABRA_ENTIDAD, ENTIDAD_INACTIVO | ENTIDAD_MUERTO)) return nullptr;
    return C().IsVistaActiva(this) ? vista : nullptr;
}

bool IsBichoEnZonaMapa(const Bicho* bicho, int32_t fila)
{
    return bicho != nullptr && IsPoligonoEnZonaIntendencia(fila, bicho->GetPoligono());
}

bool Bicho::EnEscalaOCable() const
{
    return estadoFisico == FST_ESCALANDO || estadoFisico == FST_COGIENDO_ESCALA || estadoFisico == FST_SOLTANDO_ESCALA;
}

// ---- Sight and company ------------------------------------------------------------------------

bool Bicho::VeBichoLista1(const Bicho* otro)
{
    if (otro == nullptr) return false;
    if (vista != nullptr && C().EstaEnListaVista(this, otro, 1)) return true;
    EntidadReferenciable* grupo = grupoVista.Get();
    return IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTA_COMPARTIDA) && grupo != nullptr &&
           C().EstaEnListaVista(grupo, otro, 1);
}

bool Bicho::VeBichoLista2(const Bicho* otro)
{
    if (otro == nullptr) return false;
    if (vista != nullptr && C().EstaEnListaVista(this, otro, 2)) return true;
    EntidadReferenciable* grupo = grupoVista.Get();
    return IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTA_COMPARTIDA) && grupo != nullptr &&
           C().EstaEnListaVista(grupo, otro, 2);
}

bool Bicho::TieneCompaneroCerca()
{
    if (IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO | ENTIDAD_ABATIDO) || poligono == nullptr) return false;
    RejillaColision* rejilla = RejillaDe(this);
    if (rejilla == nullptr) return false;
    SellosAplazados& aplazados = Aplazados();
    const bool aplaza = aplazados.vivos > 0 && rejilla->HayCeldas();
    if (aplaza) {
        const size_t numCeldas =
            static_cast<size_t>(rejilla->GetNumColumnas()) * static_cast<size_t>(rejilla->GetNumFilas());
        if (aplazados.rejilla != rejilla || aplazados.marcas.size() != numCeldas) {
            AplicaSellosCompania();
            aplazados.rejilla = rejilla;
            aplazados.marcas.assign(numCeldas, 0);
        }
    }
    const uint32_t marca = AvanzaMarcaVisitaMundo();
    // The bicho counts himself. Once a second one of his side is found the answer is known, but
    // every bicho of the cells still takes the stamp (the stamps are part of the saved world): a
    // deferred count notes it on the cells and stops, otherwise the walk stamps the rest without
    // reading them, which keeps crowded cells cheap to walk at every contact.
    int32_t cuenta = 0;
    RecorreCeldas(
        *rejilla, posicion.x, posicion.y, RADIO_COMPANIA,
        [&](Bicho* b) {
            if (cuenta > 1) {
                b->marcaVisita = marca;
                return false;
            }
            if (b->marcaVisita == marca) return false;
            b->marcaVisita = marca;
            if (b->bandoActual != bandoActual) return false;
            const float dx = b->posicion.x - posicion.x, dy = b->posicion.y - posicion.y;
            if (dx * dx + dy * dy < RADIO_COMPANIA * RADIO_COMPANIA) ++cuenta;
            return aplaza && cuenta > 1;
        },
        // Each stamp would otherwise wait on its bicho's memory in turn.
        [](Bicho* siguiente) { __builtin_prefetch(&siguiente->marcaVisita, 1); });
    if (aplaza) {
        // The same cells as the walk's, those that list bichos.
        const CoordCelda desde = rejilla->GetCeldaAcotada(posicion.x - RADIO_COMPANIA, posicion.y - RADIO_COMPANIA);
        const CoordCelda hasta = rejilla->GetCeldaAcotada(posicion.x + RADIO_COMPANIA, posicion.y + RADIO_COMPANIA);
        for (int32_t fila = desde.fila; fila <= hasta.fila; ++fila)
            for (int32_t columna = desde.columna; columna <= hasta.columna; ++columna) {
                if (!rejilla->HayBichosEn(columna, fila)) continue;
                uint32_t& nota = aplazados.marcas[aplazados.Indice({columna, fila})];
                if (nota == 0) aplazados.celdas.push_back({columna, fila});
                nota = marca;
            }
    }
    return cuenta > 1;
}

bool Bicho::HayAlemanConVisual()
{
    RejillaColision* rejilla = RejillaDe(this);
    if (rejilla == nullptr) return false;
    return RecorreCeldas(*rejilla, posicion.x, posicion.y, CELDAS_VISUAL * TAM_CELDA, [&](Bicho* b) {
        if (b == this || b->bandoActual != BANDO_ALEMAN) return false;
        if (b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO | ENTIDAD_ABATIDO) ||
            b->IsEstado(PALABRA_CRIATURA, CRIATURA_FUERA_DE_COMBATE))
            return false;
        const float altura = b->volumenColision != nullptr ? b->volumenColision->GetAltura() : 0.0f;
        const Vector3D ojo{b->posicion.x, b->posicion.y, b->posicion.z + altura};
        return C().HayLineaVista(b, ojo, this);
    });
}
