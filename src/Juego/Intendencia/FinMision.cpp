#include "Juego/Intendencia/FinMision.h"

#include <cstdio>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Intendencia/EstadisticasMision.h"
#include "Juego/Intendencia/FlagsIntendencia.h"
#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/MisionIntendencia.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/TablaTextos.h"
#include "platform/Plataforma.h"

namespace {

constexpr uint32_t ENTIDAD_MUERTO = 0x1;
// Set on some falls by the character's health part: the VIP counts as lost.
constexpr uint32_t ENTIDAD_CAIDO = 0x800000;
constexpr int32_t TAM_FLAG = 33;  // a flag name: 32 characters
constexpr int32_t TAM_ZONA = 257;  // a zone name: 256 characters
// Two armed situations both further than this from their end: the one armed first ends at once.
constexpr int32_t RETARDO_CORTO = 25;
constexpr int32_t DIFICULTAD_FACIL = 0;
// The most characters a saved game may name.
constexpr uint32_t MAX_PERSONAJES = 1u << 12;

constexpr uint32_t Id(const char (&t)[5])
{
    return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 | uint32_t(uint8_t(t[2])) << 8 |
           uint32_t(uint8_t(t[3]));
}

// The situations in row order.
constexpr SituacionFin kSituaciones[FinMision::NUM_SITUACIONES] = {
    {0, Id("IT00"), 0, 1, 0, false, false, false},  // every escaper in, objectives not done
    {1, Id("IT01"), 0, 1, 150, true, false, false},  // some escapers in
    {4, Id("IT04"), 0, 1, 100, true, false, false},  // escapers in the zone on foot
    {6, Id("IT06"), 1, 1, 100, true, false, false},  // escape vehicle destroyed
    {2, Id("IT02"), 2, 1, 100, true, false, false},  // a VIP died
    {5, Id("IT05"), 3, 0, 0, true, false, false},  // mission-specific
    {9, Id("IT07"), 3, 2, 0, true, false, false},  // mission accomplished
    {7, Id("IT06"), 3, 0, 100, true, false, false},  // mission-specific
    {8, Id("----"), 4, 1, 100, true, true, false},  // an abort flag
    {3, Id("IT03"), 5, 0, 100, true, false, false},  // every VIP lost
    {10, Id("IT08"), 3, 3, 100, true, false, false},  // mission-specific
    {11, Id("IT09"), 3, 3, 100, true, false, false},  // mission-specific
    {12, Id("IT10"), 3, 0, 100, true, false, false},  // mission-specific time out
};

// A text id of up to four letters, the first in the most significant byte; 0 for an empty text.
uint32_t IdTexto(const char* texto)
{
    uint32_t v = 0;
    for (int32_t i = 0; i < 4 && texto[i]; ++i) v |= uint32_t(uint8_t(texto[i])) << (24 - 8 * i);
    return v;
}

bool IsMuerto(const Bicho* b) { return !b || b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO); }

}  // namespace

const SituacionFin* FinMision::GetTablaSituaciones() { return kSituaciones; }

int32_t FinMision::GetFilaCodigo(int32_t codigo)
{
    int32_t fila = 0;
    for (int32_t i = 0; i < NUM_SITUACIONES; ++i)
        if (kSituaciones[i].codigo == codigo) fila = i;
    return fila;
}

FinMision::FinMision(Intendencia& intendencia, MisionIntendencia* mision)
    : intendencia(intendencia), misionPropia(mision)
{
    Reinicia();
    configurado = false;
}

MisionIntendencia* FinMision::Mision() const { return misionPropia ? misionPropia : GetMisionIntendencia(); }

void FinMision::Libera()
{
    objetivos.clear();
    vips.clear();
    configurado = false;
}

void FinMision::Reinicia()
{
    objetivos.clear();
    vips.clear();
    vehiculo = Personaje{};
    hayVehiculo = objetivosCumplidos = armado = false;
    prioridadArmada = restante = situacionArmada = 0;
    zonaHuida = flagExito = -1;
    objetivosAbatidos = 0;
    for (int32_t i = 0; i < MAX_ABORTOS; ++i) {
        flagsAborto[i] = -1;
        textosAborto[i] = 0;
    }
    numAbortos = 0;
    estado = APAGADO;
    situacionPendiente = 0;
    pausaPedida = false;
    avisoEnZona = true;
    muerteVipRecordada = false;
    vipsPerdidos = vipMuerto = vehiculoDestruido = algunoDentro = todosDentro = algunoABordo = todosABordo =
        vehiculoEnZona = todosEnZonaAPie = exitoConfirmado = abortoActivo = valorFlagExito = fracasoPendiente = false;
    for (int32_t i = 0; i < NUM_SITUACIONES; ++i) situaciones[i] = kSituaciones[i];
}

// ---- Reading ------------------------------------------------------------------------------------

int32_t FinMision::Lee(const NodoDatos* nodo)
{
    Reinicia();
    configurado = true;
    if (!nodo) return 0;
    const bool apagado = nodo->GetHijo("DESACTIVAR_FINMISION") != nullptr;
    if (nodo->GetHijo("VEHICULOHUIDA")) {
        nodo->GetCadena("VEHICULOHUIDA", vehiculo.nombre, TAM_NOMBRE, "");
        hayVehiculo = true;
    }
    if (const NodoDatos* especiales = nodo->GetHijo("OBJETIVOS_ESPECIALES"))
        if (LeeObjetivosEspeciales(especiales) != 0) return 1;
    if (nodo->GetHijo("ZONA_HUIDA")) {
        char zona[TAM_ZONA] = {};
        nodo->GetCadena("ZONA_HUIDA", zona, sizeof zona, "");
        const ListaZonasMapa* zonas = intendencia.GetZonas();
        zonaHuida = zonas ? zonas->BuscaIndice(zona) : -1;
    }
    if (const NodoDatos* lista = nodo->GetHijo("OBJETIVOS"))
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            Personaje p;
            if (const NodoDatos* n = lista->GetHijoIndice(i)) n->ValorCadena(p.nombre, TAM_NOMBRE);
            objetivos.push_back(p);
        }
    if (const NodoDatos* lista = nodo->GetHijo("BICHOSVIP"))
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            const NodoDatos* n = lista->GetHijoIndice(i);
            Personaje p;
            if (n) {
                n->GetCadena("BICHO", p.nombre, TAM_NOMBRE, "");
                p.debeHuir = n->GetInt("TIENEQUEHUIR", 0) == 1 ? 1 : 0;
            }
            vips.push_back(p);
        }
    estado = apagado ? APAGADO : ACTIVO;
    return 0;
}

int32_t FinMision::LeeObjetivosEspeciales(const NodoDatos* nodo)
{
    const FlagsIntendencia* flags = intendencia.GetFlags();
    if (const NodoDatos* lista = nodo->GetHijo("FLAGS_ABORTADOS")) {
        const int32_t pares = lista->GetNumHijos() / 2;
        if (pares > MAX_ABORTOS) {
            char linea[160];
            std::snprintf(linea, sizeof linea,
                          "End of mission: \"FLAGS_ABORTADOS\" holds %d pairs; at most %d are allowed\n", pares,
                          MAX_ABORTOS);
            plataforma::SalidaDepuracion(linea);
            return 1;
        }
        for (int32_t i = 0; i < pares; ++i) {
            char flag[TAM_FLAG] = {}, texto[5] = {};
            if (const NodoDatos* n = lista->GetHijoIndice(2 * i)) n->ValorCadena(flag, sizeof flag);
            if (const NodoDatos* n = lista->GetHijoIndice(2 * i + 1)) n->ValorCadena(texto, sizeof texto);
            flagsAborto[i] = flags ? flags->GetIndiceFlag(flag) : -1;
            textosAborto[i] = IdTexto(texto);
        }
        numAbortos = pares;
    }
    if (nodo->GetHijo("FLAG_CONSEGUIDO")) {
        char flag[TAM_FLAG] = {};
        nodo->GetCadena("FLAG_CONSEGUIDO", flag, sizeof flag, "");
        flagExito = flags ? flags->GetIndiceFlag(flag) : -1;
    }
    return 0;
}

// ---- Binding ------------------------------------------------------------------------------------

int32_t FinMision::Vincula()
{
    auto busca = [](Personaje& p) {
        Bicho* b = BuscaBichoMundoEnCurso(p.nombre);
        p.bicho.Enlaza(b);
        return b != nullptr;
    };
    bool bien = !hayVehiculo || busca(vehiculo);
    for (Personaje& p : vips)
        if (bien) bien = busca(p);
    for (Personaje& p : objetivos)
        if (bien) bien = busca(p);
    if (bien) return 0;
    estado = APAGADO;
    return 1;
}

// The escape vehicle is found again too: without it a loaded game would take it for destroyed.
void FinMision::Revincula()
{
    if (hayVehiculo) vehiculo.bicho.Enlaza(BuscaBichoMundoEnCurso(vehiculo.nombre));
    for (Personaje& p : objetivos) p.bicho.Enlaza(BuscaBichoMundoEnCurso(p.nombre));
    for (Personaje& p : vips) p.bicho.Enlaza(BuscaBichoMundoEnCurso(p.nombre));
}

void FinMision::NotificaMuerte(const Bicho* bicho)
{
    if (estado != ACTIVO || objetivosAbatidos >= objetivos.size()) return;
    for (const Personaje& p : objetivos)
        if (p.bicho.Get() == bicho) ++objetivosAbatidos;
}

// ---- Per tick -----------------------------------------------------------------------------------

bool FinMision::EnZonaHuida(const Bicho* b) const
{
    const ListaZonasMapa* zonas = intendencia.GetZonas();
    return b && zonaHuida != -1 && zonas && zonas->IsBichoEnZona(b, zonaHuida);
}

void FinMision::Actualiza()
{
    if (!configurado) return;
    if (estado == ESPERA_RED) {
        TerminaMision(situacionPendiente);
        return;
    }
    if (estado != ACTIVO) return;
    Evalua();
    ModoDemo& demo = intendencia.GetDemo();
    // The demo's countdown is stepped here, so that a mission in demo mode ends when it is over.
    demo.Cuenta();
    if (demo.IsTiempoAcabado())
        ArmaFin(9);
    else if (!demo.IsActivo())
        EligeFin();
    if (!armado) return;
    if (--restante <= 0) {
        armado = false;
        TerminaMision(situacionArmada);
    }
}

void FinMision::Evalua()
{
    vipsPerdidos = true;
    vipMuerto = false;
    for (const Personaje& p : vips) {
        const Bicho* b = p.bicho.Get();
        if (IsMuerto(b))
            vipMuerto = true;
        else if (!b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_CAIDO))
            vipsPerdidos = false;
    }
    vehiculoDestruido = algunoDentro = todosDentro = algunoABordo = todosABordo = vehiculoEnZona = todosEnZonaAPie =
        exitoConfirmado = abortoActivo = valorFlagExito = fracasoPendiente = false;
    if (hayVehiculo) {
        const Bicho* v = vehiculo.bicho.Get();
        todosABordo = true;
        vehiculoDestruido = IsMuerto(v);
        for (const Personaje& p : vips) {
            if (!p.debeHuir) continue;
            const Bicho* b = p.bicho.Get();
            if (b && v && b->GetVehiculo() == v)
                algunoABordo = true;
            else
                todosABordo = false;
        }
        vehiculoEnZona = zonaHuida == -1 || EnZonaHuida(v);
        if (!vehiculoDestruido && vehiculoEnZona) {
            todosDentro = todosABordo;
            algunoDentro = algunoABordo;
        }
    } else {
        todosDentro = true;
        for (const Personaje& p : vips) {
            if (!p.debeHuir) continue;
            if (zonaHuida == -1 || EnZonaHuida(p.bicho.Get()))
                algunoDentro = true;
            else
                todosDentro = false;
        }
    }
    todosEnZonaAPie = true;
    for (const Personaje& p : vips)
        if (p.debeHuir && !EnZonaHuida(p.bicho.Get())) todosEnZonaAPie = false;
    const FlagsIntendencia* flags = intendencia.GetFlags();
    for (int32_t i = 0; i < numAbortos && !abortoActivo; ++i) {
        if (flagsAborto[i] == -1) continue;
        abortoActivo = flags && flags->GetValor(flagsAborto[i]) != 0;
        situaciones[GetFilaCodigo(8)].texto = textosAborto[i];
    }
    valorFlagExito = flagExito != -1 && flags && flags->GetValor(flagExito) != 0;
    exitoConfirmado = valorFlagExito || flagExito == -1;
    objetivosCumplidos = objetivosAbatidos == objetivos.size();
    MisionIntendencia* mision = Mision();
    if (mision && mision->GetDificultad() == DIFICULTAD_FACIL) vipMuerto = false;
    fracasoPendiente = vipMuerto || abortoActivo;
}

void FinMision::EligeFin()
{
    if (abortoActivo) {
        ArmaFin(8);
    } else if (!vips.empty()) {
        if (vipsPerdidos) {
            ArmaFin(3);
        } else if (vipMuerto) {
            ArmaFin(2);
            muerteVipRecordada = true;
        } else if (vehiculoDestruido && !muerteVipRecordada) {
            ArmaFin(6);
        } else if (todosDentro && objetivosCumplidos && exitoConfirmado) {
            ModoDemo& demo = intendencia.GetDemo();
            if (demo.IsHabilitado())
                demo.Inicia(&intendencia);
            else
                ArmaFin(9);
        } else if (todosDentro && !objetivosCumplidos && avisoEnZona) {
            ArmaFin(0);
            avisoEnZona = false;
        } else if (!todosDentro) {
            if (todosEnZonaAPie && objetivosCumplidos && hayVehiculo)
                ArmaFin(4);
            else if (algunoDentro && objetivosCumplidos && exitoConfirmado)
                ArmaFin(1);
        }
    }
    if (!todosDentro) avisoEnZona = true;
}

void FinMision::ArmaFin(int32_t codigo)
{
    const int32_t fila = GetFilaCodigo(codigo);
    SituacionFin& s = situaciones[fila];
    if (s.unaVez && s.disparada) return;
    s.disparada = true;
    if (armado) {
        if (s.prioridad <= prioridadArmada) return;
        armado = false;
        if (restante > RETARDO_CORTO && s.retardo > RETARDO_CORTO) TerminaMision(situacionArmada);
    }
    if (s.retardo <= 0) {
        TerminaMision(fila);
        return;
    }
    armado = true;
    prioridadArmada = s.prioridad;
    restante = s.retardo;
    situacionArmada = fila;
}

void FinMision::TerminaMision(int32_t fila)
{
    const SituacionFin& s = situaciones[fila];
    MisionIntendencia* mision = Mision();
    if (!mision) return;
    const char* texto = nullptr;
    if (s.textoMision)
        texto = mision->GetTextoMision(s.texto);
    else if (g_TablaTextos)
        texto = g_TablaTextos->GetTexto(s.texto);
    switch (s.tipoResultado) {
    case 0: mision->TerminaFracasada(texto); return;
    case 1: mision->TerminaConAviso(texto); return;
    default: break;
    }
    if (!mision->IsFinRedListo()) {
        if (!pausaPedida) mision->PidePausaRed();
        pausaPedida = true;
        estado = ESPERA_RED;
        situacionPendiente = fila;
        return;
    }
    EstadisticasMision* e = intendencia.GetEstadisticas();
    if (!e) return;
    // Each value goes as a byte, as the score screen shows it.
    const int32_t valores[9] = {
        int32_t(uint8_t(e->GetPuntuacionTotal())),
        e->GetNotaTiempoEmpleado(),
        e->GetNotaObjetivosSecundarios(),
        e->GetNotaDanoRecibido(),
        e->GetNotaBajasEnemigas(),
        e->GetNotaBajasSinDisparar(),
        e->GetNotaAmordazados(),
        e->GetNotaVecesVisto(),
        e->GetNotaEscenariosVisitados(),
    };
    if (estado == ESPERA_RED) estado = ACTIVO;
    mision->TerminaConPuntuacion(texto, valores);
}

bool FinMision::IsCompletada() const
{
    return configurado && estado != APAGADO && !objetivos.empty() && objetivosAbatidos >= objetivos.size();
}

bool FinMision::IsConObjetivos() const { return configurado && estado != APAGADO && !objetivos.empty(); }

// ---- Saved form ---------------------------------------------------------------------------------

int32_t FinMision::GrabaCargaPersonajes(int32_t d, std::vector<Personaje>& lista, bool conHuida, FlujoGrabaCarga* f)
{
    uint32_t cuenta = uint32_t(lista.size());
    if (GrabaCargaCuenta(d, cuenta, TAM_NOMBRE + (conHuida ? 1 : 0), MAX_PERSONAJES, f)) return 1;
    if (!d) lista.assign(cuenta, Personaje{});
    for (Personaje& p : lista) {
        if (conHuida && GrabaCargaValor(d, &p.debeHuir, f)) return 1;
        if (GrabaCargaBytes(f, d, p.nombre, TAM_NOMBRE)) return 1;
        if (!d) {
            p.nombre[TAM_NOMBRE - 1] = '\0';
            p.debeHuir = p.debeHuir != 0;
        }
    }
    return 0;
}

int32_t FinMision::GrabaCarga(int32_t d, FlujoGrabaCarga* f)
{
    bool* marcas[] = {&configurado,     &hayVehiculo,        &objetivosCumplidos, &armado,         &pausaPedida,
                      &avisoEnZona,     &muerteVipRecordada, &vipsPerdidos,       &vipMuerto,      &vehiculoDestruido,
                      &algunoDentro,    &todosDentro,        &algunoABordo,       &todosABordo,    &vehiculoEnZona,
                      &todosEnZonaAPie, &exitoConfirmado,    &abortoActivo,       &valorFlagExito, &fracasoPendiente};
    for (bool* m : marcas)
        if (GrabaCargaValor(d, m, f)) return 1;
    if (GrabaCargaValor(d, &prioridadArmada, f) || GrabaCargaValor(d, &restante, f) ||
        GrabaCargaValor(d, &zonaHuida, f) || GrabaCargaValor(d, &situacionArmada, f) ||
        GrabaCargaValor(d, &objetivosAbatidos, f) || GrabaCargaValor(d, &flagExito, f) ||
        GrabaCargaValor(d, &numAbortos, f) || GrabaCargaValor(d, &estado, f) ||
        GrabaCargaValor(d, &situacionPendiente, f))
        return 1;
    for (int32_t i = 0; i < MAX_ABORTOS; ++i)
        if (GrabaCargaValor(d, &flagsAborto[i], f) || GrabaCargaValor(d, &textosAborto[i], f)) return 1;
    for (SituacionFin& s : situaciones)
        if (GrabaCargaValor(d, &s.texto, f) || GrabaCargaValor(d, &s.disparada, f)) return 1;
    if (GrabaCargaPersonajes(d, objetivos, false, f) || GrabaCargaPersonajes(d, vips, true, f) ||
        GrabaCargaBytes(f, d, vehiculo.nombre, TAM_NOMBRE))
        return 1;
    if (d) return 0;
    vehiculo.nombre[TAM_NOMBRE - 1] = '\0';
    // Every index must name an entry of the tables it points into.
    const int32_t numZonas = intendencia.GetZonas() ? intendencia.GetZonas()->GetNumZonas() : 0;
    const int32_t numFlags = intendencia.GetFlags() ? intendencia.GetFlags()->GetNumFlags() : 0;
    auto dentro = [](int32_t v, int32_t desde, int32_t hasta) { return v >= desde && v < hasta; };
    bool bien = dentro(zonaHuida, -1, numZonas) && dentro(flagExito, -1, numFlags) &&
                dentro(situacionArmada, 0, NUM_SITUACIONES) && dentro(situacionPendiente, 0, NUM_SITUACIONES) &&
                dentro(numAbortos, 0, MAX_ABORTOS + 1) && dentro(estado, ACTIVO, ESPERA_RED + 1) &&
                objetivosAbatidos <= objetivos.size();
    for (int32_t i = 0; i < MAX_ABORTOS; ++i) bien = bien && dentro(flagsAborto[i], -1, numFlags);
    return bien ? 0 : 1;
}
