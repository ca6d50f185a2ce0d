#include "Juego/IA/Patrullas/EntePatrulla.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/IA/ObjetosSoldado.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mundo/GestorCarceles.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/RecorridoMapa.h"
#include "Juego/Percepcion/Vista.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "data/Dificultad.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"

namespace {

// The world lists every soldier enters: selectable, visible, colliding, executed, flash.
constexpr uint16_t LISTAS_SOLDADO = 333;
// The alert bit of a member (its zone word).
constexpr uint32_t ALERTA_MIEMBRO = 0x4;

// The stimulus kinds the queue ignores while the patrol is calm, and while a script runs that
// has not asked to see bodies.
constexpr int32_t ESTIMULO_ALERTA = 16;
constexpr int32_t ESTIMULOS_CADAVER[] = {21, 22, 37, 38};
// The script executor's flag that lets the patrol see bodies while it runs.
constexpr uint32_t SCRIPT_VE_CADAVERES = 0x8;

// The squad's formation: rows 45 units apart, columns 32 apart, centred on the sergeant's line.
constexpr float DISTANCIA_FILAS = 45.0f;
constexpr float DISTANCIA_COLUMNAS = 32.0f;

// The vision values every soldier of a patrol is made with: short, normal and long range, then
// short, normal and long amplitude.
constexpr float VIGILADOR_PATRULLA[6] = {350.0f, 500.0f, 750.0f, 80.0f, 40.0f, 40.0f};

// The soldiers' movement-mode word, set from the patrol's mode.
constexpr PalabraEstadoBicho PALABRA_MODO_MARCHA = PALABRA_COMPOR_5;

int32_t Parametro(const char* nombre)
{
    return g_ParGlobal != nullptr ? g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato(nombre), 0) : 0;
}

// A number in six decimals, whatever the program's locale.
bool Decimal(double valor, char* buffer, size_t tamano)
{
    const std::to_chars_result r = std::to_chars(buffer, buffer + tamano - 1, valor, std::chars_format::fixed, 6);
    if (r.ec != std::errc()) return false;
    *r.ptr = '\0';
    return true;
}

// An animation file name may go into the soldier's text: one word that no character of it can
// end or change, which does not start a key and never leaves the data folders.
bool IsAnimacionParaTexto(const char* nombre)
{
    if (nombre == nullptr || nombre[0] == '\0' || nombre[0] == '.' || std::strstr(nombre, "..") != nullptr)
        return false;
    size_t n = 0;
    for (const char* c = nombre; *c != '\0'; ++c, ++n) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (n >= TAM_NOMBRE_PATRULLA - 1 || u <= ' ' || u == 0x7F || std::strchr("()[]\"#$/\\:", u) != nullptr)
            return false;
    }
    return true;
}

// A text key into a 32-character field; false (the field left empty) for a longer one.
bool LeeTexto(const NodoDatos* nodo, const char* clave, char (&destino)[TAM_NOMBRE_PATRULLA], const char* defecto)
{
    const NodoDatos* hijo = nodo != nullptr ? nodo->GetHijo(clave) : nullptr;
    const char* texto = hijo != nullptr ? hijo->ValorTexto() : nullptr;
    if (texto == nullptr) texto = defecto;
    const size_t n = strnlen(texto, sizeof destino);
    if (n >= sizeof destino) {
        destino[0] = '\0';
        return false;
    }
    std::memcpy(destino, texto, n);
    destino[n] = '\0';
    return true;
}

uint32_t CodigoCuatroLetras(const char* texto)
{
    uint32_t codigo = 0;
    for (int32_t i = 0; texto != nullptr && i < 4 && texto[i] != '\0'; ++i)
        codigo |= static_cast<uint32_t>(static_cast<uint8_t>(texto[i])) << (24 - 8 * i);
    return codigo;
}

Mundo* MundoEnCurso() { return g_Mundo; }

}  // namespace

Ente* CreaEntePatrulla() { return new (std::nothrow) EntePatrulla; }

EntePatrulla::EntePatrulla() { Reinicia(); }

EntePatrulla::~EntePatrulla()
{
    if (inicializado) Libera();
    LiberaPartes();
}

ComporPatrullero* EntePatrulla::GetPatrullero(const Bicho* bicho)
{
    if (bicho == nullptr || bicho->GetTipoCompor() != TIPO_COMPOR_PATRULLERO) return nullptr;
    return dynamic_cast<ComporPatrullero*>(bicho->GetCompor());
}

// ---- Construction, reset and release ----------------------------------------------------------

void EntePatrulla::Reinicia()
{
    pasoActual = nullptr;
    recorrido = ResultadoRecorrido{};
    seguido = nullptr;
    objetoVigilado.Enlaza(nullptr);
    posScript = posCarcel = posParada = posCadaver = PosMundo{};
    anguloCarcel = 0;
    cursor = CursorRuta{};
    estimuloActual = EstimuloPatrulla{};
    vigilante = vigilado = nullptr;
    estado = PATRULLA_INICIO;
    modo = MODO_NINGUNO;
    tipoArranque = ARRANQUE_PATRULLANDO;
    zonaLlamada = -1;
    contadorEstado = 0;
    std::memset(nodoInvasion, 0, sizeof nodoInvasion);
    std::memset(animSargento, 0, sizeof animSargento);
    std::memset(animSoldado, 0, sizeof animSoldado);
    detiene = reanudaPendiente = alerta = 0;
    escuadraIntacta = 1;
    numEventosRuta = 0;
    reservado = 0;
    anguloParada = 0;
    columnas = numMiembros = capacidad = 0;
    palabraSenuelo = retardoVistaFacil = contadorEstado7 = 0;
    colorCono[0] = colorCono[1] = colorCono[2] = colorRepuesto = 0;
    tiempoCalma = cuentaCalma = 0;
    std::memset(nombreZonaLlamada, 0, sizeof nombreZonaLlamada);
    numApartados = 0;
    cicloFilas = 0;
    indiceCarcel = -1;
}

void EntePatrulla::LiberaPartes()
{
    miembros.reset();
    apartados.reset();
    numMiembros = numApartados = 0;
    if (ejecutor && ejecutor->IsInicializado()) ejecutor->Libera();
    ejecutor.reset();
    registroScript.reset();
    eventosRuta.reset();
    numEventosRuta = 0;
    recorridoMapa.reset();
}

uint8_t EntePatrulla::Libera()
{
    if (inicializado) {
        generador.Libera();
        banco.Libera();
        cola.Libera();
        LiberaPartes();
    }
    return Ente::Libera();
}

// ---- The definition and the squad -------------------------------------------------------------

int32_t EntePatrulla::Lee(const NodoDatos* nodo)
{
    Reinicia();
    Libera();
    LiberaPartes();
    const char* motivo = nullptr;
    if (Ente::Lee(nodo) != 0) motivo = "it has no TOKEN";
    // 2. Its random numbers, from its name.
    if (motivo == nullptr) generador.Siembra(GetNombre());
    // 3. The seeing delay and the calm time, by difficulty.
    retardoVistaFacil = Parametro("TICKS_ESPERA_VISTA_MODO_FACIL");
    tiempoCalma = Parametro("TIEMPO_PARA_LA_CALMA");
    switch (GetDificultadDatos()) {
    case 1:
        retardoVistaFacil = static_cast<int32_t>(static_cast<uint32_t>(retardoVistaFacil) >> 1);
        tiempoCalma *= 2;
        break;
    case 2:
        retardoVistaFacil = static_cast<int32_t>(static_cast<uint32_t>(retardoVistaFacil) >> 2);
        tiempoCalma = -1;
        break;
    default: break;
    }
    // 4. The start kind.
    char empieza[TAM_NOMBRE_PATRULLA];
    LeeTexto(nodo, "EMPIEZA", empieza, "PATRULLANDO");
    if (std::strcmp(empieza, "PATRULLANDO") == 0)
        tipoArranque = ARRANQUE_PATRULLANDO;
    else if (std::strcmp(empieza, "EN_CASA") == 0)
        tipoArranque = ARRANQUE_EN_CASA;
    else
        tipoArranque = ARRANQUE_FANTASMA;
    // 5. The stimulus queue, bound to the patrol.
    if (motivo == nullptr) {
        cola.Inicializa();
        cola.SetPatrulla(this);
        estimuloActual = EstimuloPatrulla{};
    }
    // 6. The route events.
    if (const NodoDatos* lista = nodo != nullptr ? nodo->GetHijo("EVENTOSRUTA") : nullptr) {
        const int32_t cuenta = lista->GetNumHijos();
        if (cuenta > 0) {
            eventosRuta.reset(new (std::nothrow) uint32_t[size_t(cuenta)]);
            if (!eventosRuta) {
                if (motivo == nullptr) motivo = "memory ran out for its route events";
            } else {
                numEventosRuta = cuenta;
                for (int32_t i = 0; i < cuenta; ++i) {
                    const NodoDatos* hijo = lista->GetHijoIndice(i);
                    eventosRuta[size_t(i)] = CodigoCuatroLetras(hijo != nullptr ? hijo->ValorTexto() : nullptr);
                }
            }
        }
    }
    // 7. The member arrays.
    const int32_t filas = nodo != nullptr ? nodo->GetInt("NSOLDADOSCOLUMNA", 1) : 1;
    const int32_t cols = nodo != nullptr ? nodo->GetInt("NCOLUMNAS", 1) : 1;
    if (motivo == nullptr && CreaTablas(filas, cols) != 0) motivo = "its squad size is impossible";
    // 8. The sergeant.
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    if (nodo != nullptr) nodo->GetVector3("XYZ", xyz, 0.0f, 0.0f, 0.0f);
    const Vector3D posicion{xyz[0], xyz[1], xyz[2]};
    const float angulo = nodo != nullptr ? nodo->GetFloat("ANGULO", 0.0f) : 0.0f;
    char escena[TAM_NOMBRE_PATRULLA];
    LeeTexto(nodo, "ESC", escena, "EXTERIOR");
    const int32_t escenario = MundoEnCurso() != nullptr ? MundoEnCurso()->GetNumEscenario(escena) : -1;
    char token[TAM_NOMBRE_PATRULLA];
    if (!LeeTexto(nodo, "TOKEN", token, "") && motivo == nullptr) motivo = "its TOKEN is longer than 31 characters";
    if (!LeeTexto(nodo, "ANIMSARGENTO", animSargento, "ALECABO.ANI") && motivo == nullptr)
        motivo = "its ANIMSARGENTO is longer than 31 characters";
    if (motivo == nullptr) {
        char nombreSargento[TAM_NOMBRE_PATRULLA];
        const int n = std::snprintf(nombreSargento, sizeof nombreSargento, "%s_S", token);
        if (n < 0 || n >= static_cast<int>(sizeof nombreSargento) ||
            CreaSoldado(nombreSargento, escenario, posicion, angulo, animSargento) == nullptr)
            motivo = "its sergeant could not be made";
    }
    // 9. The soldiers.
    if (!LeeTexto(nodo, "ANIMSOLDADO", animSoldado, "ALEMET.ANI") && motivo == nullptr)
        motivo = "its ANIMSOLDADO is longer than 31 characters";
    if (motivo == nullptr && CreaSoldados(filas, cols, token, escenario, angulo, animSoldado) != 0)
        motivo = "a soldier of its squad could not be made";
    // 10. The invasion-map walker.
    LeeTexto(nodo, "NODOINVASION", nodoInvasion, "NO_ESPECIFICADO");
    if (motivo == nullptr) {
        recorridoMapa.reset(new (std::nothrow) RecorridoMapa);
        if (!recorridoMapa) motivo = "memory ran out for its map walker";
    }
    // 11. Arrests and the jail.
    detiene = nodo != nullptr && nodo->GetInt("DETIENE", 0) != 0 ? 1 : 0;
    if (detiene) {
        char carcel[TAM_NOMBRE_PATRULLA];
        LeeTexto(nodo, "CARCEL", carcel, "");
        indiceCarcel = -1;
        if (Mundo* m = MundoEnCurso(); m != nullptr && m->Gestores().GetGestorCarceles())
            indiceCarcel = m->Gestores().GetGestorCarceles()->BuscaCarcel(carcel);
    }
    // 12. The script executor and its position record.
    if (motivo == nullptr) {
        ejecutor.reset(new (std::nothrow) EjecutorScript);
        if (!ejecutor || ejecutor->Inicializa() != 0) {
            motivo = "its script runner could not be made";
        } else {
            ejecutor->SetMiembroEnte(this);
            registroScript.reset(new (std::nothrow) EstadoMiembroScript);
            if (!registroScript)
                motivo = "memory ran out for its script record";
            else
                registroScript->disponible = true;
            reanudaPendiente = 0;
        }
    }
    // 13. The route bank.
    estado = PATRULLA_INICIO;
    const NodoDatos* patrullaje = nodo != nullptr ? nodo->GetHijo("PATRULLAJE") : nullptr;
    if (patrullaje == nullptr) {
        if (motivo == nullptr) banco.Lee(nullptr, cursor);
        tipoArranque = ARRANQUE_FANTASMA;
    } else if (banco.Lee(patrullaje->GetHijo("RECPATRULLA"), cursor) != 0 && motivo == nullptr) {
        motivo = "its route bank does not read";
    }
    // 14. The call zone, for a patrol that arrests.
    char zona[TAM_NOMBRE_PATRULLA];
    if (LeeTexto(nodo, "ZONADELLAMADA", zona, "") && zona[0] != '\0' && detiene)
        std::memcpy(nombreZonaLlamada, zona, sizeof zona);
    if (motivo != nullptr) {
        tipoArranque = ARRANQUE_FALLIDO;
        std::fprintf(stderr, "Patrols: the patrol %s is left out: %s\n", GetNombre(), motivo);
        return 1;
    }
    return 0;
}

bool EntePatrulla::AseguraCapacidad(int32_t necesarios)
{
    if (necesarios <= capacidad + 1 && miembros && apartados) return true;
    int32_t nueva = capacidad > 0 ? capacidad : 1;
    while (nueva + 1 < necesarios) nueva *= 2;
    std::unique_ptr<Bicho*[]> m(new (std::nothrow) Bicho*[size_t(nueva) + 1]());
    std::unique_ptr<Bicho*[]> a(new (std::nothrow) Bicho*[size_t(nueva) + 1]());
    if (!m || !a) return false;
    for (int32_t i = 0; i < numMiembros; ++i) m[size_t(i)] = miembros[size_t(i)];
    for (int32_t i = 0; i < numApartados; ++i) a[size_t(i)] = apartados[size_t(i)];
    miembros = std::move(m);
    apartados = std::move(a);
    capacidad = nueva;
    return true;
}

int32_t EntePatrulla::CreaTablas(int32_t filas, int32_t columnasNuevas)
{
    columnas = columnasNuevas;
    numMiembros = 0;
    numApartados = 0;
    const int64_t cap = 2 * int64_t(filas) * int64_t(columnasNuevas) + 1;
    if (filas < 0 || columnasNuevas < 0 || cap > 4096) return 1;
    capacidad = static_cast<int32_t>(cap);
    miembros.reset(new (std::nothrow) Bicho*[size_t(capacidad) + 1]());
    apartados.reset(new (std::nothrow) Bicho*[size_t(capacidad) + 1]());
    return miembros && apartados ? 0 : 1;
}

Bicho* EntePatrulla::CreaSoldado(const char* nombreSoldado, int32_t escenario, const Vector3D& posicion, float angulo,
                                 const char* animacion)
{
    Mundo* mundo = MundoEnCurso();
    ConsultasMision* consultas = GetConsultasMision();
    if (mundo == nullptr || g_GestorFicherosDatos == nullptr) return nullptr;
    const char* anima = animacion != nullptr && animacion[0] != '\0' ? animacion : "MORADO.ANI";
    const char* escena = mundo->GetNombreEscenario(escenario);
    // Every name goes into the text as one word that cannot change what the text says.
    if (!IsNombreParaTextoMacro(nombreSoldado) || !IsNombreParaTextoMacro(escena) || !IsAnimacionParaTexto(anima)) {
        std::fprintf(stderr, "Patrols: the soldier %s of %s has a name that may not go into its definition\n",
                     nombreSoldado != nullptr ? nombreSoldado : "", GetNombre());
        return nullptr;
    }
    char x[48], y[48], z[48], a[48], v[6][48];
    if (!Decimal(posicion.x, x, sizeof x) || !Decimal(posicion.y, y, sizeof y) || !Decimal(posicion.z, z, sizeof z) ||
        !Decimal(angulo, a, sizeof a))
        return nullptr;
    for (int32_t i = 0; i < 6; ++i)
        if (!Decimal(VIGILADOR_PATRULLA[i], v[i], sizeof v[i])) return nullptr;
    char texto[1024];
    const int n = std::snprintf(texto, sizeof texto,
                                " MACRO PATRULLE Token %s PosMundo [ .XYZ ( %s %s %s ) .ESC %s ] Angulo %s Anima %s "
                                "Vigilador [ .LONG_CORTA %s .LONG_NORMAL %s .LONG_LARGA %s .AMPL_CORTA %s "
                                ".AMPL_NORMAL %s .AMPL_LARGA %s] ENDMACRO",
                                nombreSoldado, x, y, z, escena, a, anima, v[0], v[1], v[2], v[3], v[4], v[5]);
    if (n < 0 || n >= static_cast<int>(sizeof texto)) return nullptr;
    FicheroDatos* fichero =
        g_GestorFicherosDatos->CargaDeTexto(texto, consultas != nullptr ? consultas->GetMacros() : nullptr);
    if (fichero == nullptr || fichero->GetRaiz() == nullptr) {
        std::fprintf(stderr, "Patrols: the soldier %s of %s does not read (is the macro PATRULLE defined?)\n",
                     nombreSoldado, GetNombre());
        if (fichero != nullptr) g_GestorFicherosDatos->LiberaFichero(fichero);
        return nullptr;
    }
    Bicho* bicho = new (std::nothrow) Bicho;
    if (bicho == nullptr || !AnadeMiembro(bicho, true)) {
        delete bicho;
        g_GestorFicherosDatos->LiberaFichero(fichero);
        return nullptr;
    }
    const bool leido = bicho->Lee(fichero->GetRaiz()) == 0;
    g_GestorFicherosDatos->LiberaFichero(fichero);
    ComporPatrullero* patrullero = dynamic_cast<ComporPatrullero*>(bicho->GetCompor());
    if (!leido || patrullero == nullptr || !mundo->AnadeBicho(bicho)) {
        std::fprintf(stderr, "Patrols: the soldier %s of %s does not load as a patrol soldier (%d %d)\n", nombreSoldado,
                     GetNombre(), int(leido), patrullero != nullptr ? 1 : 0);
        miembros[size_t(--numMiembros)] = nullptr;
        delete bicho;
        return nullptr;
    }
    mundo->AnadeBichoListas(bicho, LISTAS_SOLDADO);
    bicho->SetTipoCompor(TIPO_COMPOR_PATRULLERO, nullptr);
    const int32_t equipo = patrullero->CreaEquipo(this);
    bicho->SetTipoCompor(TIPO_COMPOR_PATRULLERO, patrullero->GetPalabrasPublicas());
    if (equipo != 0)
        std::fprintf(stderr, "Patrols: the soldier %s of %s could not be equipped\n", nombreSoldado, GetNombre());
    return bicho;
}

int32_t EntePatrulla::CreaSoldados(int32_t filas, int32_t columnasSquad, const char* token, int32_t escenario,
                                   float angulo, const char* animacion)
{
    Bicho* sargento = GetSargento();
    if (sargento == nullptr) return 1;
    int32_t resultado = 0;
    for (int32_t r = 0; r < filas; ++r) {
        for (int32_t c = 0; c < columnasSquad; ++c) {
            char nombreSoldado[TAM_NOMBRE_PATRULLA];
            const int n =
                std::snprintf(nombreSoldado, sizeof nombreSoldado, "%s_%u_%u", token, unsigned(r), unsigned(c));
            const float lado = DISTANCIA_COLUMNAS / 2.0f * float(columnasSquad - 1) - DISTANCIA_COLUMNAS * float(c);
            const float atras = DISTANCIA_FILAS * float(r + 1);
            // The slot behind the sergeant, moved onto floor he could stand on: a slot past a wall
            // or off the floor ends where the way from the sergeant to it stops.
            const PosMundo origen{sargento->GetPosicion().x, sargento->GetPosicion().y, sargento->GetPosicion().z,
                                  sargento->GetPoligono()};
            PosMundo hueco;
            PosRelativa(hueco, origen, sargento->GetAngulo(), lado, atras);
            AjustaPunto(hueco, origen);
            const Vector3D punto{hueco.x, hueco.y, hueco.z};
            if (n < 0 || n >= static_cast<int>(sizeof nombreSoldado) ||
                CreaSoldado(nombreSoldado, escenario, punto, angulo, animacion) == nullptr)
                resultado = 1;
        }
    }
    return resultado;
}

// ---- Start and tick ---------------------------------------------------------------------------

void EntePatrulla::Arranca()
{
    Mundo* mundo = MundoEnCurso();
    // 1. The sergeant's cone colour, given back to every member on alarm.
    if (Bicho* s = GetSargento(); s != nullptr && s->GetVista() != nullptr)
        s->GetVista()->GetColorCono(colorCono[0], colorCono[1], colorCono[2]);
    // 2. The invasion-map walk.
    if (mundo != nullptr && recorridoMapa && mundo->Gestores().GetMapaInvasion())
        recorridoMapa->Inicia(mundo->Gestores().GetMapaInvasion().get(), nodoInvasion);
    // 3. The call zone: done once, a start that runs again does not register the patrol twice.
    if (nombreZonaLlamada[0] != '\0' && zonaLlamada < 0) {
        Intendencia* intendencia = GetIntendenciaEnCurso();
        ListaZonasMapa* zonas = intendencia != nullptr ? intendencia->GetZonas() : nullptr;
        if (zonas != nullptr) {
            zonaLlamada = zonas->BuscaIndice(nombreZonaLlamada);
            if (zonaLlamada >= 0) zonas->AnadeObjeto(zonaLlamada, this);
        }
    }
    // 4. The route events: handed to the mission logic with the patrol, in order.
    if (Intendencia* intendencia = GetIntendenciaEnCurso())
        for (int32_t i = 0; i < numEventosRuta; ++i) intendencia->EncolaEventoEnte(eventosRuta[size_t(i)], this);
    // 5. The jail's place.
    if (indiceCarcel >= 0) {
        PosicionNombrada* p = nullptr;
        if (mundo != nullptr && mundo->Gestores().GetGestorCarceles())
            p = mundo->Gestores().GetGestorCarceles()->GetPosPatrulla(indiceCarcel);
        if (p != nullptr) {
            posCarcel = p->GetPosicion();
            anguloCarcel = p->angulo;
        } else {
            posCarcel = PosMundo{};
            anguloCarcel = 0;
        }
    }
    // 6. Its own route.
    SetModo(MODO_RUTA);
    // 7. By start kind.
    switch (tipoArranque) {
    case ARRANQUE_EN_CASA: CambiaEstado(PATRULLA_EN_CASA); break;
    case ARRANQUE_FANTASMA:
        EnviaOrdenATodos(OrdenSoldado(ORDEN_FANTASMA));
        CambiaEstado(PATRULLA_FANTASMA);
        break;
    case ARRANQUE_FALLIDO: SetModo(MODO_NINGUNO); break;
    case ARRANQUE_PATRULLANDO:
        // The first step of the route, or without one the squad forms its columns.
        if (SiguientePaso()) {
            EjecutaPaso();
        } else {
            TerminaEstado();
            OrdenReagrupar();
            CambiaEstado(PATRULLA_PATRULLANDO);
        }
        break;
    default: break;
    }
    // 8. A sergeant off walkable floor makes the squad a ghost.
    if (Bicho* s = GetSargento(); s != nullptr && !IsPoligonoValidoParaBicho(s->GetPoligono(), s, 0, 0)) {
        EnviaOrdenATodos(OrdenSoldado(ORDEN_FANTASMA));
        CambiaEstado(PATRULLA_FANTASMA);
    }
}

void EntePatrulla::Actualiza()
{
    // 1. The calm-down timer.
    if (IsEstadoAlerta()) {
        SetAlerta(true);
    } else {
        if (cuentaCalma != 0 && cuentaCalma != -1) --cuentaCalma;
        if (cuentaCalma == 0) SetAlerta(false);
    }
    // 2 to 4. The queue's passes round the state's tick action.
    cola.Actualiza();
    EjecutaEstado();
    cola.CierraTick();
}

void EntePatrulla::SetAlerta(bool alertaNueva)
{
    const uint8_t antes = alerta;
    alerta = alertaNueva ? 1 : 0;
    cola.SetIgnorado(ESTIMULO_ALERTA, !alertaNueva);
    cuentaCalma = alertaNueva ? tiempoCalma : 0;
    if (antes == alerta) return;
    for (int32_t i = 0; i < numMiembros; ++i) {
        Bicho* b = miembros[size_t(i)];
        if (b == nullptr) continue;
        if (alertaNueva)
            b->PonEstado(PALABRA_ZONA, ALERTA_MIEMBRO);
        else
            b->QuitaEstado(PALABRA_ZONA, ALERTA_MIEMBRO);
    }
}

void EntePatrulla::SetModo(uint32_t palabra)
{
    int32_t modoSoldado = 0;
    switch (palabra) {
    case MODO_NINGUNO: modoSoldado = 4; break;
    case MODO_RUTA: modoSoldado = 2; break;
    case MODO_MAPA_INVASION: modoSoldado = 3; break;
    case MODO_SCRIPT: modoSoldado = 1; break;
    default: break;
    }
    for (int32_t i = 0; i < numMiembros; ++i)
        if (Bicho* b = miembros[size_t(i)]; GetPatrullero(b) != nullptr)
            b->SetEstado(PALABRA_MODO_MARCHA, uint32_t(modoSoldado));
    modo = palabra;
    const bool ignora =
        palabra == MODO_SCRIPT && !(ejecutor && (ejecutor->GetFlagsReactividad() & SCRIPT_VE_CADAVERES));
    for (int32_t k : ESTIMULOS_CADAVER) cola.SetIgnorado(k, ignora);
}

void EntePatrulla::RecibeEvento(int32_t codigo, void* parametro)
{
    // A script group asks for the script record, and launches scripts; every other event goes to
    // the stimulus queue.
    if (codigo == EVENTO_ESTADO_MIEMBRO) {
        if (parametro != nullptr) *static_cast<EstadoMiembroScript**>(parametro) = registroScript.get();
        return;
    }
    if (codigo == EVENTO_LANZA_SCRIPT) {
        LanzaScriptPatrulla(static_cast<PeticionLanzamiento*>(parametro));
        return;
    }
    cola.AnadeEvento(codigo, parametro);
}

// ---- Members ----------------------------------------------------------------------------------

Bicho* EntePatrulla::GetSoldado(int32_t i) const
{
    return i >= 0 && i < numMiembros && miembros ? miembros[size_t(i)] : nullptr;
}

ComporPatrullero* EntePatrulla::GetComporPatrullero(int32_t i) const { return GetPatrullero(GetSoldado(i)); }

Bicho* EntePatrulla::GetMiembroNoPatrullero(int32_t i) const
{
    Bicho* b = GetSoldado(i);
    return b != nullptr && GetPatrullero(b) == nullptr ? b : nullptr;
}

int32_t EntePatrulla::CuentaNoPatrulleros() const
{
    int32_t n = 0;
    for (int32_t i = 0; i < numMiembros; ++i)
        if (GetMiembroNoPatrullero(i) != nullptr) ++n;
    return n;
}

int32_t EntePatrulla::CuentaPatrulleros() const
{
    int32_t n = 0;
    for (int32_t i = 0; i < numMiembros; ++i)
        if (GetComporPatrullero(i) != nullptr) ++n;
    return n;
}

int32_t EntePatrulla::IndiceDe(const Bicho* bicho) const
{
    for (int32_t i = numMiembros - 1; i >= 0; --i)
        if (miembros[size_t(i)] == bicho) return i;
    return -1;
}

int32_t EntePatrulla::GetIndiceApartado(const Bicho* bicho) const
{
    for (int32_t i = numApartados - 1; i >= 0; --i)
        if (apartados[size_t(i)] == bicho) return i;
    return -1;
}

const char* EntePatrulla::GetAnimacion(const Bicho* bicho) const
{
    const int32_t i = IndiceDe(bicho);
    return i <= 0 ? animSargento : animSoldado;
}

void EntePatrulla::SetParamsCono(uint8_t rojo, uint8_t verde, uint8_t azul)
{
    for (int32_t i = 0; i < numMiembros; ++i) {
        Bicho* b = miembros[size_t(i)];
        // A member without a vision has no cone to colour.
        if (b == nullptr || b->GetVista() == nullptr) continue;
        b->GetVista()->colorCono[0] = rojo;
        b->GetVista()->colorCono[1] = verde;
        b->GetVista()->colorCono[2] = azul;
    }
}

bool EntePatrulla::GetPosSargento(PosMundo& salida) const
{
    Bicho* s = GetSargento();
    if (s == nullptr) return false;
    const Bicho* b = s->GetVehiculo() != nullptr ? s->GetVehiculo() : s;
    salida = {b->GetPosicion().x, b->GetPosicion().y, b->GetPosicion().z, b->GetPoligono()};
    return true;
}

PosMundo EntePatrulla::GetPosSargento() const
{
    PosMundo p;
    GetPosSargento(p);
    return p;
}

uint32_t EntePatrulla::GetAnguloSargento() const
{
    Bicho* s = GetSargento();
    if (s == nullptr) return 0;
    return s->GetVehiculo() != nullptr ? s->GetVehiculo()->GetAngulo() : s->GetAngulo();
}

int32_t EntePatrulla::GetEscenarioSargento() const
{
    Bicho* s = GetSargento();
    return s != nullptr ? s->GetEscenario() : -1;
}

bool EntePatrulla::IsAlguienViendo(Bicho* bicho)
{
    const int32_t n = numMiembros - CuentaNoPatrulleros();
    for (int32_t i = 0; i < n; ++i) {
        // A member that is not a patrol soldier can stand in this range once inserted in front
        // of soldiers: it has no watcher to ask.
        ComporPatrullero* p = GetComporPatrullero(i);
        if (p == nullptr) continue;
        ReferenciaObjetivo ref;
        ref.SetBicho(bicho);
        if (p->IsObjetivoActual(ref)) return true;
    }
    return false;
}

void EntePatrulla::QuitaApartado(Bicho* bicho)
{
    const int32_t i = GetIndiceApartado(bicho);
    if (i < 0) return;
    for (int32_t k = i; k + 1 < numApartados; ++k) apartados[size_t(k)] = apartados[size_t(k) + 1];
    apartados[size_t(--numApartados)] = nullptr;
}

bool EntePatrulla::AnadeMiembro(Bicho* bicho, bool conservar)
{
    if (!conservar && GetPatrullero(bicho) != nullptr) QuitaApartado(bicho);
    if (!AseguraCapacidad(numMiembros + 1)) return false;
    miembros[size_t(numMiembros++)] = bicho;
    return true;
}

bool EntePatrulla::InsertaMiembro(Bicho* bicho, int32_t indice)
{
    if (GetPatrullero(bicho) != nullptr) QuitaApartado(bicho);
    if (indice < 0 || indice > numMiembros || !AseguraCapacidad(numMiembros + 1)) return false;
    for (int32_t k = numMiembros; k > indice; --k) miembros[size_t(k)] = miembros[size_t(k) - 1];
    miembros[size_t(indice)] = bicho;
    ++numMiembros;
    return true;
}

bool EntePatrulla::IsOrdenTerminada(int32_t i)
{
    ComporPatrullero* p = GetComporPatrullero(i);
    if (p == nullptr) return false;
    const uint32_t f = p->GetFlags();
    if (f & ORDEN_FALLIDA) {
        escuadraIntacta = 0;
        return true;
    }
    return (f & ORDEN_TERMINADA) != 0;
}

bool EntePatrulla::IsNoPatrulleroTerminado(int32_t i)
{
    Bicho* b = GetMiembroNoPatrullero(i);
    if (b == nullptr) return false;
    uint8_t terminado = 0;
    b->RecibeEvento(EVENTO_CONSULTA_TERMINADO, &terminado);
    return terminado != 0;
}

bool EntePatrulla::IsOrdenesTerminadas()
{
    for (int32_t i = numMiembros - 1; i >= 0; --i) {
        if (GetComporPatrullero(i) != nullptr) {
            if (!IsOrdenTerminada(i)) return false;
        } else if (GetSoldado(i) != nullptr && !IsNoPatrulleroTerminado(i)) {
            return false;
        }
    }
    return true;
}

bool EntePatrulla::IsMiembro(const Bicho* bicho) const
{
    return GetPatrullero(bicho) != nullptr && IndiceDe(bicho) >= 0;
}

EntePatrulla::ModoVigia EntePatrulla::GetModoVigia(int32_t indice) const
{
    const ComporPatrullero* p = GetComporPatrullero(indice);
    return p != nullptr ? p->GetModoVigia() : VIGIA_NO;
}

bool EntePatrulla::IsFuenteUltimoImpacto(const Bicho* bicho) const
{
    if (bicho == nullptr) return false;
    for (int32_t i = 0; i < numMiembros; ++i)
        if (const ComporPatrullero* p = GetComporPatrullero(i); p != nullptr && p->GetFuenteImpacto() == bicho)
            return true;
    return false;
}

bool EntePatrulla::IsObjetoCogible(Bicho* bicho)
{
    Bicho* s = GetSargento();
    return s != nullptr && PuedeCogerObjetoSoldado(s, bicho);
}

void EntePatrulla::PublicaVision(const ListaVistos* bichos, const ListaVistos* dummies, CLista<Ruido*>* ruidos)
{
    // While a script runs, its flags say what the patrol still perceives: bit 1 what it sees, bit
    // 2 what it hears.
    if (modo == MODO_SCRIPT) {
        const uint32_t f = ejecutor ? ejecutor->GetFlagsReactividad() : 0;
        if (!(f & 0x1)) bichos = dummies = nullptr;
        if (!(f & 0x2)) ruidos = nullptr;
    }
    cola.ProcesaPercepcion(bichos, dummies, ruidos);
}

// ---- Orders -----------------------------------------------------------------------------------

bool EntePatrulla::EnviaOrdenPatrullero(int32_t i, const OrdenSoldado& orden)
{
    ComporPatrullero* p = GetComporPatrullero(i);
    if (p == nullptr) return false;
    p->ProcesaOrden(orden);
    return true;
}

bool EntePatrulla::EnviaOrdenNoPatrullero(int32_t i, const OrdenSoldado& orden)
{
    Bicho* b = GetMiembroNoPatrullero(i);
    if (b == nullptr) return false;
    EventoOrden evento;
    orden.GetEventoNoPatrullero(evento);
    b->RecibeEvento(evento.codigo, evento.parametro);
    return true;
}

void EntePatrulla::EnviaOrden(int32_t i, const OrdenSoldado& orden)
{
    if (!EnviaOrdenPatrullero(i, orden)) EnviaOrdenNoPatrullero(i, orden);
}

void EntePatrulla::EnviaOrdenATodos(const OrdenSoldado& orden)
{
    for (int32_t i = numMiembros - 1; i >= 0; --i) EnviaOrden(i, orden);
}

void EntePatrulla::EnviaOrdenAPatrulleros(const OrdenSoldado& orden)
{
    for (int32_t i = numMiembros - 1; i >= 0; --i) EnviaOrdenPatrullero(i, orden);
}

void EntePatrulla::EnviaOrdenANoPatrulleros(const OrdenSoldado& orden)
{
    for (int32_t i = numMiembros - 1; i >= 0; --i) EnviaOrdenNoPatrullero(i, orden);
}
