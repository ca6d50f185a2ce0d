#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Intendencia/EventosMision.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Script/MundoScript.h"
#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/MisionIntendencia.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Script/BloquesScript.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

namespace {

constexpr uint32_t MAX_ELEMENTOS = 1u << 16;
// A subscription and a special event as the save stores them.
constexpr uint32_t TAM_SUSCRIPCION = 40;
constexpr uint32_t TAM_ESPECIAL = 14;

// The four letters of a code, for a message.
void TextoCodigo(uint32_t codigo, char (&texto)[5])
{
    for (int32_t i = 0; i < 4; ++i) {
        const char c = char((codigo >> (24 - 8 * i)) & 0xFF);
        texto[i] = c >= 32 && c < 127 ? c : '?';
    }
    texto[4] = '\0';
}

}  // namespace

// ---- Reading --------------------------------------------------------------------------------------

int32_t EventosMision::Lee(const NodoDatos* nodo)
{
    if (configurado) Libera();
    suscripciones.clear();
    pendientes.clear();
    bloqueVacio = 1;
    especiales.clear();
    const NodoDatos* lista = nodo ? nodo->GetHijo("ESPECIALES") : nullptr;
    const int32_t n = lista ? lista->GetNumHijos() : 0;
    bool faltaUltimo = false;
    if (n > 0) {
        especiales.assign(size_t(n), EventoEspecial{});
        for (int32_t i = 0; i < n; ++i) {
            const NodoDatos* e = lista->GetHijoIndice(i);
            faltaUltimo = !e || !e->GetHijo("EVENTO");
            if (faltaUltimo) continue;
            char texto[256] = {};
            e->GetCadena("EVENTO", texto, sizeof texto, "");
            EventoEspecial& esp = especiales[size_t(i)];
            esp.codigo = EmpaquetaCodigo(texto);
            esp.repetible = e->GetBool("REPETIR", true) ? 1 : 0;
            esp.tiempoNoRepetir = e->GetInt("TIEMPO_NO_REPETIR", 0);
        }
    }
    // A missing "EVENTO" fails the reading only in the last entry; the others stay records that
    // never fire.
    configurado = faltaUltimo ? 0 : 1;
    return faltaUltimo ? 1 : 0;
}

// ---- Raising and delivering -----------------------------------------------------------------------

bool EventosMision::LanzaEvento(uint32_t codigo)
{
    if (profundidad >= PROFUNDIDAD_MAXIMA) {
        char texto[5];
        TextoCodigo(codigo, texto);
        char linea[160];
        std::snprintf(linea, sizeof linea,
                      "Mission events: \"%s\" raised %d deliveries deep; the chain of events is cut there\n", texto,
                      profundidad);
        plataforma::SalidaDepuracion(linea);
        return false;
    }
    EventoEspecial* especial = nullptr;
    for (EventoEspecial& e : especiales)
        if (e.codigo == codigo) {
            especial = &e;
            break;
        }
    bool disparado = true;
    if (especial &&
        ((especial->repetible && especial->temporizador >= 1) || (!especial->repetible && especial->disparado)))
        disparado = false;
    if (disparado) {
        ++profundidad;
        Dispara(codigo, especial);
        --profundidad;
        if (profundidad == 0) AplicaPendientes();
    }
    // Each raise of a repeatable special event, fired or refused, restarts its timer.
    if (especial && especial->repetible) especial->temporizador = especial->tiempoNoRepetir;
    return disparado;
}

void EventosMision::Dispara(uint32_t codigo, EventoEspecial* especial)
{
    PartesIntendencia& partes = GetPartesIntendencia();
    // By index: a subscriber that subscribes again while it hears the event is kept aside.
    for (size_t i = 0; i < suscripciones.size(); ++i) {
        SuscripcionEvento& s = *suscripciones[i];
        if (s.codigo != codigo) continue;
        if (s.tipo == SuscripcionEvento::BICHO) {
            if (Bicho* b = s.bicho.Get()) {
                uint32_t parametro = codigo;
                b->RecibeEvento(EVENTO_MISION, &parametro);
            }
        } else if (s.tipo == SuscripcionEvento::ENTE) {
            if (Ente* e = s.ente.Get()) {
                uint32_t parametro = codigo;
                e->RecibeEvento(EVENTO_MISION, &parametro);
            }
        } else if (s.grupo) {
            partes.NotificaEventoGrupo(s.grupo, codigo);
        }
    }
    partes.ActivaVariablesEvento(codigo);
    if (MisionIntendencia* mision = GetMisionIntendencia()) mision->ConsultaPantalla(codigo);
    if (ReglasMision* reglas = intendencia.GetReglas()) reglas->RecibeEvento(codigo);
    if (InfoJugador* info = intendencia.GetInfo()) info->ProcesaEvento(codigo);
    if (LogicaMision* logica = intendencia.GetLogica()) logica->RecibeEvento(codigo);
    intendencia.LanzaInterludio(codigo);
    if (MisionIntendencia* mision = GetMisionIntendencia()) mision->AvisaEventoMision(codigo);
    if (especial && !especial->repetible) especial->disparado = 1;
}

// ---- Subscriptions --------------------------------------------------------------------------------

int32_t EventosMision::Suscribe(uint32_t codigo, int32_t tipo, const char* nombre, Bicho* bicho, GrupoScript* grupo,
                                Ente* ente)
{
    auto s = std::make_unique<SuscripcionEvento>();
    s->codigo = codigo;
    s->tipo = tipo;
    std::snprintf(s->nombre, sizeof s->nombre, "%s", nombre ? nombre : "");
    s->bicho.Enlaza(bicho);
    s->grupo = grupo;
    s->ente.Enlaza(ente);
    // While a delivery walks the list, the subscription waits until the delivery is over.
    (profundidad > 0 ? pendientes : suscripciones).push_back(std::move(s));
    return 0;
}

void EventosMision::AplicaPendientes()
{
    for (auto& s : pendientes) suscripciones.push_back(std::move(s));
    pendientes.clear();
}

int32_t EventosMision::EncolaEvento(uint32_t codigo, Bicho* bicho)
{
    if (!bicho) return 1;
    return Suscribe(codigo, SuscripcionEvento::BICHO, bicho->GetNombre(), bicho, nullptr);
}

int32_t EventosMision::EncolaEventoEnte(uint32_t codigo, Ente* ente)
{
    if (!ente) return 1;
    return Suscribe(codigo, SuscripcionEvento::ENTE, ente->GetNombre(), nullptr, nullptr, ente);
}

int32_t EventosMision::SuscribeGrupo(uint32_t codigo, GrupoScript* grupo)
{
    if (!grupo) return 1;
    return Suscribe(codigo, SuscripcionEvento::GRUPO, GetPartesIntendencia().GetNombreGrupo(grupo), nullptr, grupo);
}

bool EventosMision::IsGrupoSuscrito(uint32_t codigo, const GrupoScript* grupo) const
{
    auto es = [&](const std::unique_ptr<SuscripcionEvento>& s) {
        return s->tipo == SuscripcionEvento::GRUPO && s->codigo == codigo && s->grupo == grupo;
    };
    return std::any_of(suscripciones.begin(), suscripciones.end(), es) ||
           std::any_of(pendientes.begin(), pendientes.end(), es);
}

void EventosMision::Actualiza()
{
    for (EventoEspecial& e : especiales)
        if (e.repetible && e.temporizador > 0) --e.temporizador;
}

void EventosMision::Termina()
{
    for (auto& s : suscripciones) {
        if (s->tipo == SuscripcionEvento::BICHO) {
            s->bicho.Enlaza(s->nombre[0] ? BuscaBichoMundoEnCurso(s->nombre) : nullptr);
            s->grupo = nullptr;
        } else if (s->tipo == SuscripcionEvento::ENTE) {
            s->ente.Enlaza(s->nombre[0] ? BuscaEnteMundoScript(s->nombre) : nullptr);
            s->grupo = nullptr;
        } else {
            s->bicho.Enlaza(nullptr);
            s->grupo = GetPartesIntendencia().BuscaGrupo(s->nombre);
        }
    }
}

void EventosMision::Libera()
{
    suscripciones.clear();
    pendientes.clear();
    especiales.clear();
    bloqueVacio = 0;
    configurado = 0;
}

int32_t EventosMision::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) Libera();
    uint32_t numEspeciales = uint32_t(especiales.size());
    uint32_t numSuscripciones = uint32_t(suscripciones.size());
    if (GrabaCargaValor(direccion, &configurado, flujo) ||
        GrabaCargaCuenta(direccion, numEspeciales, TAM_ESPECIAL, MAX_ELEMENTOS, flujo) ||
        GrabaCargaCuenta(direccion, numSuscripciones, TAM_SUSCRIPCION, MAX_ELEMENTOS, flujo))
        return 1;
    if (!direccion) configurado = configurado != 0 ? 1 : 0;
    for (uint32_t i = 0; i < numSuscripciones; ++i) {
        if (!direccion) suscripciones.push_back(std::make_unique<SuscripcionEvento>());
        SuscripcionEvento& s = *suscripciones[i];
        if (GrabaCargaValor(direccion, &s.codigo, flujo) || GrabaCargaValor(direccion, &s.tipo, flujo) ||
            GrabaCargaNombreCrudo(direccion, s.nombre, flujo))
            return 1;
        if (!direccion && s.tipo != SuscripcionEvento::BICHO && s.tipo != SuscripcionEvento::GRUPO &&
            s.tipo != SuscripcionEvento::ENTE)
            return 1;
    }
    bool bloque = bloqueVacio != 0;
    if (GrabaCargaPresencia(direccion, bloque, flujo)) return 1;
    bloqueVacio = bloque ? 1 : 0;
    bool presente = numEspeciales != 0;
    if (GrabaCargaPresencia(direccion, presente, flujo)) return 1;
    if (!direccion) {
        if (presente != (numEspeciales != 0)) return 1;
        especiales.resize(numEspeciales);
    }
    for (EventoEspecial& e : especiales) {
        if (GrabaCargaValor(direccion, &e.codigo, flujo) || GrabaCargaValor(direccion, &e.tiempoNoRepetir, flujo) ||
            GrabaCargaValor(direccion, &e.repetible, flujo) || GrabaCargaValor(direccion, &e.temporizador, flujo) ||
            GrabaCargaValor(direccion, &e.disparado, flujo))
            return 1;
        if (!direccion) {
            e.repetible = e.repetible != 0 ? 1 : 0;
            e.disparado = e.disparado != 0 ? 1 : 0;
        }
    }
    return 0;
}

// ---- Bonus pieces ---------------------------------------------------------------------------------

int32_t GestorChichinabos::Lee(const NodoDatos* nodo)
{
    if (configurado) Libera();
    habilitado = 0;
    numPiezas = numRecogidas = 0;
    recogidas.clear();
    indiceFlag = -1;
    if (nodo && nodo->GetHijo("FLAG_TODOS_CONSEGUIDOS")) {
        char flag[256] = {};
        nodo->GetCadena("FLAG_TODOS_CONSEGUIDOS", flag, sizeof flag, "");
        if (FlagsIntendencia* flags = intendencia.GetFlags()) indiceFlag = flags->GetIndiceFlag(flag);
    }
    configurado = 1;
    return 0;
}

namespace {

// The piece number a bonus piece's behaviour publishes with its kind.
int32_t GetNumeroPieza(const Bicho* b)
{
    return b->GetDatosTipo() ? *static_cast<const int32_t*>(b->GetDatosTipo()) : -1;
}

}  // namespace

void GestorChichinabos::Inicia()
{
    recogidas.clear();
    numRecogidas = 0;
    std::vector<Bicho*> piezas;
    if (CListaProtegida<Bicho*>* bichos = GetBichosMundoEnCurso()) {
        CIteradorListaProtegida<Bicho*> it;
        for (it.Inicia(bichos, true); !it.iterador.IsFinal(); it.iterador.Avanza())
            if (Bicho* b = it.iterador.Actual(); b && b->GetTipoCompor() == TIPO_CHICHINABO) piezas.push_back(b);
    }
    // By piece number; a number equal to one listed goes after it.
    std::stable_sort(piezas.begin(), piezas.end(),
                     [](const Bicho* a, const Bicho* b) { return GetNumeroPieza(a) < GetNumeroPieza(b); });
    numPiezas = int32_t(piezas.size());
    const MisionIntendencia* mision = GetMisionIntendencia();
    habilitado = mision != nullptr ? 1 : 0;
    if (habilitado) {
        if (const std::optional<int32_t> piezasLibro = mision->GetPiezasColeccionario()) {
            if (*piezasLibro != numPiezas) habilitado = 0;
        } else {
            numPiezas = 0;
        }
    }
    if (habilitado && numPiezas != 0) {
        for (int32_t i = 0; i < numPiezas; ++i)
            if (GetNumeroPieza(piezas[size_t(i)]) != i) {
                habilitado = 0;
                break;
            }
        if (habilitado) {
            recogidas.assign(size_t(numPiezas), 0);
            numRecogidas = 0;
        }
    }
}

void GestorChichinabos::CompruebaCompleta()
{
    if (IsCompleta() && indiceFlag != -1)
        if (FlagsIntendencia* flags = intendencia.GetFlags()) flags->SetValor(indiceFlag, 1);
}

void GestorChichinabos::RecogePieza(int32_t n)
{
    if (habilitado && n >= 0 && n < numPiezas && size_t(n) < recogidas.size() && !recogidas[size_t(n)]) {
        recogidas[size_t(n)] = 1;
        ++numRecogidas;
    }
    if (habilitado) CompruebaCompleta();
}

uint8_t GestorChichinabos::IsRecogida(int32_t n) const
{
    return habilitado && n >= 0 && size_t(n) < recogidas.size() ? recogidas[size_t(n)] : 0;
}

bool GestorChichinabos::IsCompleta() const { return habilitado && numPiezas != 0 && numRecogidas == numPiezas; }

bool GestorChichinabos::HayPiezas() const { return habilitado && numPiezas != 0; }

void GestorChichinabos::Actualiza()
{
    if (!habilitado || numPiezas == 0) return;
    for (size_t i = 0; i < recogidas.size(); ++i) {
        if (!recogidas[i]) {
            recogidas[i] = 1;
            ++numRecogidas;
        }
        CompruebaCompleta();
    }
}

void GestorChichinabos::Libera()
{
    recogidas.clear();
    configurado = 0;
}

int32_t GestorChichinabos::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &configurado, flujo) || GrabaCargaValor(direccion, &habilitado, flujo) ||
        GrabaCargaValor(direccion, &numPiezas, flujo) || GrabaCargaValor(direccion, &indiceFlag, flujo) ||
        GrabaCargaValor(direccion, &numRecogidas, flujo))
        return 1;
    bool presente = !recogidas.empty();
    if (GrabaCargaPresencia(direccion, presente, flujo)) return 1;
    if (direccion)
        return recogidas.empty() ? 0 : GrabaCargaBytes(flujo, GRABA, recogidas.data(), uint32_t(recogidas.size()));
    configurado = configurado != 0 ? 1 : 0;
    habilitado = habilitado != 0 ? 1 : 0;
    const FlagsIntendencia* flags = intendencia.GetFlags();
    const int32_t numFlags = flags ? flags->GetNumFlags() : 0;
    if (numPiezas < 0 || numRecogidas < 0 || numRecogidas > numPiezas || indiceFlag < -1 || indiceFlag >= numFlags)
        return 1;
    recogidas.clear();
    // Pieces the collection book does not count are kept without a record of them.
    if (!presente) return numRecogidas == 0 ? 0 : 1;
    // The record holds one byte a piece.
    if (numPiezas == 0 || uint64_t(numPiezas) > flujo->GetRestantes()) return 1;
    recogidas.resize(size_t(numPiezas));
    if (numPiezas && GrabaCargaBytes(flujo, CARGA, recogidas.data(), uint32_t(numPiezas))) return 1;
    int32_t marcadas = 0;
    for (uint8_t& r : recogidas) {
        if (r > 1) return 1;
        marcadas += r;
    }
    return marcadas == numRecogidas ? 0 : 1;
}
