// What the examine window does with clicks, drags and drops: taking an item up (or a magazine out
// of a weapon, or one item off a stack), examining and using, rotating uniforms, and dropping the
// carried item: a merge, a move inside a backpack or to the partner, a swap with the item under it,
// a drug on another item, or the ground. Each decision becomes one order for the character
// concerned; the window only waits for it to be carried out.
#include <algorithm>

#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/SubInterfazMultiple.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/VentanaExamen.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/Orden.h"
#include "utils/GestorVentanas.h"

namespace {

constexpr uint32_t kSoloMayusculas = 1;
constexpr int32_t kTipoColeccionable = 123;
constexpr int32_t kTipoNarcotico = 98;
constexpr int32_t kTipoSoloFusion = OBJ_TRAPO;
constexpr int32_t kTipoCuraInventario = OBJ_BOTIQUIN, kTipoComidaInventario = OBJ_LATA_COMIDA;
constexpr int32_t kMitad = rejilla::CELDA / 2;
// The creature state that lets a German carrier drop items.
constexpr uint32_t kEstadoSueltaAleman = 0x100;
// The path kinds of the free spot a dropped item would land on: by default, diving, and a floating
// vehicle (kind 23 whose cabin has flag 0x20) put down on the water.
constexpr int32_t kAproximacionNormal = 4, kAproximacionBuceando = 0, kAproximacionAgua = 5;
constexpr int32_t kTipoFlotante = 23;
constexpr uint32_t kCabinaAlAgua = 0x20;
// The character data's flags (its status record, `ParametrosPersonaje`): in its first state word
// the two that keep it from dropping anything to the ground, in its second the drug ability.
constexpr uint32_t kDatosSinSoltar = 0x80000, kDatosSinSoltarEnSuelo = 0x40000;
constexpr uint32_t kDatosNarcotizador = 0x100000;

int32_t Centro(int32_t pixel) { return pixel + kMitad; }

// An item its holder can use: its take-away test.
bool Utilizable(const Bicho* objeto) { return objeto != nullptr && objeto->IsSustraible(); }

bool IsNarcotizador(const Bicho* bicho)
{
    const ParametrosPersonaje* datos = bicho->GetParametrosPersonaje();
    return datos != nullptr && (datos->salidasVentana & kDatosNarcotizador) != 0;
}

bool IsDatoPersonaje(const Bicho* bicho, uint32_t bits)
{
    const ParametrosPersonaje* datos = bicho->GetParametrosPersonaje();
    return datos != nullptr && (datos->banderasEstado & bits) != 0;
}

}  // namespace

// ---- Helpers -----------------------------------------------------------------------------------

bool VentanaExaminar::Envia(Bicho* personaje, Orden& orden, Bicho* pendienteObjeto, bool marca)
{
    if (!EnviaOrden(personaje, orden)) return false;
    // The order may be carried out during the call: the confirmation then came already.
    if (marca && !ordenConfirmada) ordenPendiente = 1;
    ordenConfirmada = 0;
    if (pendienteObjeto != nullptr && ordenPendiente) MarcaPendiente(pendienteObjeto);
    return true;
}

void VentanaExaminar::MarcaPendiente(Bicho* objeto)
{
    if (rejilla) rejilla->SetPendiente(objeto);
    if (rejillaPareja) rejillaPareja->SetPendiente(objeto);
}

V_VentanaCuadricula* VentanaExaminar::RejillaEnPunto(int32_t x, int32_t y, int32_t& columna, int32_t& fila)
{
    // The cell of the item's anchor (its top-left point plus half a cell), as the grid counts it.
    for (V_VentanaCuadricula* g : {rejilla.get(), rejillaPareja.get()}) {
        if (g == nullptr || g->GetMochila() == nullptr) continue;
        const GERect& r = g->GetRect();
        columna = (Centro(x) - r.x - rejilla::MARGEN_X) / rejilla::CELDA;
        fila = (Centro(y) - r.y - rejilla::MARGEN_Y) / rejilla::CELDA;
        if (columna >= 0 && fila >= 0 && columna < g->GetMochila()->GetColumnas() && fila < g->GetMochila()->GetFilas())
            return g;
    }
    return nullptr;
}

Bicho* VentanaExaminar::ObjetoUnicoDebajo(V_VentanaCuadricula* g, Bicho* objeto, int32_t columna, int32_t fila)
{
    if (g == nullptr || g->GetMochila() == nullptr) return nullptr;
    int32_t columnas = 1, filas = 1;
    GetHuellaObjeto(objeto, columnas, filas);
    Bicho* unico = nullptr;
    for (int32_t f = fila; f < fila + filas; ++f)
        for (int32_t c = columna; c < columna + columnas; ++c) {
            CeldaMochila* celda = g->GetMochila()->GetCeldaCubriendo(c, f, objeto, nullptr);
            if (celda == nullptr || celda->objeto == nullptr || celda->objeto == objeto) continue;
            if (unico != nullptr && unico != celda->objeto) return nullptr;
            unico = celda->objeto;
        }
    return unico;
}

namespace {

// Every other item under the footprint, counted once each.
int32_t CuentaDebajo(Mochila* mochila, Bicho* objeto, int32_t columna, int32_t fila)
{
    int32_t columnas = 1, filas = 1;
    GetHuellaObjeto(objeto, columnas, filas);
    Bicho* vistos[2] = {};
    int32_t n = 0;
    for (int32_t f = fila; f < fila + filas; ++f)
        for (int32_t c = columna; c < columna + columnas; ++c) {
            CeldaMochila* celda = mochila->GetCeldaCubriendo(c, f, objeto, nullptr);
            if (celda == nullptr || celda->objeto == nullptr || celda->objeto == objeto) continue;
            if (celda->objeto == vistos[0] || celda->objeto == vistos[1]) continue;
            if (n < 2) vistos[n] = celda->objeto;
            ++n;
        }
    return n;
}

}  // namespace

DecisionSoltar VentanaExaminar::DecideSoltar(int32_t x, int32_t y)
{
    Bicho* objeto = llevada != nullptr ? llevada->objeto : nullptr;
    if (objeto == nullptr) return DecisionSoltar::FUERA;
    int32_t columna = 0, fila = 0;
    V_VentanaCuadricula* g = RejillaEnPunto(x, y, columna, fila);
    if (g == nullptr) return PuedeSoltarEnSuelo(objeto) ? DecisionSoltar::FUERA : DecisionSoltar::RECHAZADO;
    Bicho* personaje = g->GetPortador();
    Mochila* mochila = g->GetMochila();
    const bool red = IsPartidaRed();
    DecisionSoltar decision = DecisionSoltar::RECHAZADO;
    if (g == origen || objeto->IsTransferibleA(personaje)) {
        Bicho* pila = personaje != nullptr ? personaje->BuscaPilaParaObjeto(objeto) : nullptr;
        if (pila != nullptr && pila != objeto) {
            if (PuedenFusionarseObjetos(pila, objeto)) {
                Bicho* unico = ObjetoUnicoDebajo(g, objeto, columna, fila);
                CeldaMochila* ocupante = nullptr;
                if (PuedenFusionarseEnInventario(objeto, pila) ||
                    ((unico == nullptr || unico == pila) &&
                     mochila->CompruebaHueco(objeto, columna, fila, 0, &ocupante, pila)))
                    decision = DecisionSoltar::FUSION;
            }
        } else if (objeto->GetTipoCompor() == kTipoSoloFusion) {
            decision = DecisionSoltar::RECHAZADO;
        } else {
            const int32_t debajo = CuentaDebajo(mochila, objeto, columna, fila);
            if (debajo == 0)
                decision = DecisionSoltar::MOVER;
            else if (red ? objeto->GetTipoCompor() == kTipoNarcotico : debajo == 1)
                decision = DecisionSoltar::MOVER;
        }
    }
    if (red && decision == DecisionSoltar::RECHAZADO && g == origen) decision = DecisionSoltar::MOVER;
    return decision;
}

bool VentanaExaminar::PuedeSoltarEnSuelo(Bicho* objeto)
{
    Bicho* personaje = origen != nullptr ? origen->GetPortador() : (rejilla ? rejilla->GetPortador() : nullptr);
    if (personaje == nullptr || objeto == nullptr) return false;
    if (personaje->GetBandoActual() == BANDO_ALEMAN && !personaje->IsEstado(PALABRA_CRIATURA, kEstadoSueltaAleman))
        return false;
    if (IsDatoPersonaje(personaje, kDatosSinSoltar)) return false;
    if (personaje->GetPoligono() == nullptr || personaje->GetVehiculo() != nullptr) return false;
    if (objeto->GetMarcaEntradaEnPortador() || objeto->GetTipoCompor() == kTipoSoloFusion) return false;
    int32_t camino = kAproximacionNormal;
    if (objeto->GetTipoCompor() == kTipoFlotante &&
        (GetEntornoPanelesSeleccion().GetFlagsHabitaculo(objeto) & kCabinaAlAgua) != 0)
        camino = kAproximacionAgua;
    else if (personaje->GetEstadoFisico() == FST_BUCEANDO)
        camino = kAproximacionBuceando;
    Vector3D punto{};
    PoligonoMapa* suelo = nullptr;
    if (!BuscaPuntoAproximacionBicho(personaje, objeto, &punto, &suelo, camino, nullptr, false, 0)) return false;
    if (!IsTrayectoSueloLibre(personaje, objeto, punto, suelo, personaje->GetAngulo(), camino, nullptr, false))
        return false;
    return !IsDatoPersonaje(personaje, kDatosSinSoltarEnSuelo);
}

Bicho* VentanaExaminar::PersonajeNarcotizador(Bicho* objeto)
{
    for (V_VentanaCuadricula* g : {rejilla.get(), rejillaPareja.get()}) {
        Bicho* personaje = g != nullptr ? g->GetPortador() : nullptr;
        if (personaje == nullptr || !IsNarcotizador(personaje)) continue;
        Bicho* portador = objeto != nullptr ? objeto->GetPortador() : nullptr;
        return portador != nullptr && IsNarcotizador(portador) ? personaje : nullptr;
    }
    return nullptr;
}

// ---- Taking up ---------------------------------------------------------------------------------

Bicho* VentanaExaminar::CreaObjetoDuplicadoLocal(Bicho* objeto)
{
    Bicho* nuevo = nullptr;
    if (IsTrajeTipo4(objeto)) {
        const DatosTraje* datos = static_cast<const DatosTraje*>(objeto->GetDatosTipo());
        nuevo = datos != nullptr ? CreaTrapoMacro(datos->rango, 0) : nullptr;
    } else {
        nuevo = CreaCargadorMacro(GetTipoArmaDeObjeto(objeto->GetTipoCompor()), 0, 0, 0);
    }
    return nuevo;
}

GEImagen* VentanaExaminar::BuscaImagenInventario(const char* nombre) const
{
    return librerias != nullptr && nombre != nullptr ? librerias->BuscaImagen(nombre) : nullptr;
}

void VentanaExaminar::Lleva(V_VentanaCuadricula* g, CeldaMochila* celda, bool captura)
{
    modo = captura ? MODO_RATON : MODO_MANDO;
    celda->levantado = 1;
    llevada = celda;
    origen = g;
    int32_t punto[2];
    g->PuntoDeCelda(*celda, punto);
    int32_t columnas = 1, filas = 1;
    GetHuellaObjeto(celda->objeto, columnas, filas);
    agarreX = columnas * rejilla::CELDA / 2;
    agarreY = filas * rejilla::CELDA / 2;
    arrastreX = punto[0];
    arrastreY = punto[1];
    g->IniciaArrastre(celda, punto[0], punto[1], agarreX, agarreY);
    ActualizaResalte();
    if (captura && gestor) gestor->CapturaRaton(g);
    Suena("ENGN");
}

void VentanaExaminar::CogeObjeto(V_VentanaCuadricula* g, const EventoInput& evento, int32_t columna, int32_t fila)
{
    Bicho* personaje = g->GetPortador();
    if (!IsComandoLocal(personaje) && disposicion == CON_ALIADO) return;
    Mochila* mochila = g->GetMochila();
    CeldaMochila* celda = mochila != nullptr ? mochila->GetCeldaCubriendo(columna, fila, nullptr, nullptr) : nullptr;
    Bicho* objeto = celda != nullptr ? celda->objeto : nullptr;
    if (objeto == nullptr || !Utilizable(objeto) || objeto->GetMarcaEntradaEnPortador()) return;
    const bool red = IsPartidaRed();
    if (!red) objeto->MuestraRotulo(false);
    Bicho* examinado = rejilla ? rejilla->GetPortador() : nullptr;
    int32_t punto[2];
    g->PuntoDeCelda(*celda, punto);
    const int32_t rx = evento.param1 - punto[0], ry = evento.param2 - punto[1];
    const int32_t tipoArma = GetTipoArmaDeObjeto(objeto->GetTipoCompor());
    const bool enCargador =
        tipoArma >= 0 && tipoArma < 10 && IsArmaConMunicionLimitada(objeto) && EnZona(ZONAS_CARGADOR[tipoArma], rx, ry);
    const bool enUniforme = IsTrajeTipo4(objeto) && EnZona(ZONA_UNIFORME, rx, ry);
    CeldaMochila* llevar = celda;
    if (enCargador || enUniforme) {
        if (!red) {
            Orden orden;
            orden.SetTipo(V_CREA_CARGADOR);
            if (auto* p = orden.Get<ParametrosCasillaMochila>()) *p = {celda, columna, fila};
            Envia(examinado, orden, nullptr, true);
            Bicho* pila = personaje != nullptr ? personaje->BuscaPilaParaObjeto(objeto) : nullptr;
            llevar = pila != nullptr && mochila != nullptr ? mochila->BuscaCelda(pila) : nullptr;
        } else if (IsObjetoDivisible(objeto)) {
            modoDuplicado = DUPLICADO_CARGADOR;
            Bicho* nuevo = CreaObjetoDuplicadoLocal(objeto);
            if (nuevo != nullptr && personaje != nullptr) {
                personaje->CogeObjeto(nuevo, 0, -1, 0);
                objetoLocal = nuevo;
                llevar = mochila != nullptr ? mochila->BuscaCelda(nuevo) : nullptr;
            } else {
                llevar = nullptr;
            }
        }
    } else if (evento.modificadores == kSoloMayusculas) {
        if (red) {
            modoDuplicado = DUPLICADO_COPIA;
        } else {
            Orden orden;
            orden.SetTipo(V_DUPLICA_EL_OBJETO);
            if (auto* p = orden.Get<ParametrosCasillaMochila>()) p->celda = celda;
            Envia(examinado, orden, nullptr, true);
            Bicho* pila = personaje != nullptr ? personaje->BuscaPilaParaObjeto(objeto) : nullptr;
            CeldaMochila* celdaPila = pila != nullptr && mochila != nullptr ? mochila->BuscaCelda(pila) : nullptr;
            llevar = celdaPila != nullptr ? celdaPila : mochila->BuscaCelda(objeto);
        }
    }
    if (llevar == nullptr || llevar->objeto == nullptr) {
        Suena("DEEN");
        return;
    }
    if (llevar->objeto->GetTipoCompor() == kTipoColeccionable) {
        char nombre[128] = {};
        imagenColeccionable = nullptr;
        if (llevar->objeto->GetTextoEstado(nombre, sizeof nombre) && librerias != nullptr)
            imagenColeccionable = BuscaImagenInventario(nombre);
        int32_t p[2];
        g->PuntoDeCelda(*llevar, p);
        coleccionableX = p[0];
        coleccionableY = p[1];
        coleccionableVisible = imagenColeccionable != nullptr;
        Orden orden;
        orden.SetTipo(V_COGE_CHICHINABO_DE_INVENTARIO);
        if (auto* p2 = orden.Get<ParametrosBicho>()) p2->bicho = llevar->objeto;
        Envia(examinado, orden, nullptr, false);
        return;
    }
    Lleva(g, llevar, true);
}

void VentanaExaminar::PulsaCelda(V_VentanaCuadricula* g, const EventoInput& evento, int32_t columna, int32_t fila)
{
    if (g == nullptr || ordenPendiente) return;
    Mochila* mochila = g->GetMochila();
    switch (modo) {
    case MODO_NINGUNO: CogeObjeto(g, evento, columna, fila); return;
    case MODO_EXAMINAR: {
        CeldaMochila* celda = mochila ? mochila->GetCeldaCubriendo(columna, fila, nullptr, nullptr) : nullptr;
        if (celda != nullptr && celda->objeto != nullptr) {
            if (celda->objeto->GetNombreObjetoEspecial() != nullptr)
                celda->objeto->CargaObjetoEspecial();
            else
                celda->objeto->MuestraRotulo(true);
        } else {
            Suena("DEEN");
        }
        ReleaseBoton();
        return;
    }
    case MODO_USAR: {
        Bicho* personaje = g->GetPortador();
        if (g != rejilla.get() || !IsComandoLocal(personaje)) return;
        CeldaMochila* celda = mochila ? mochila->GetCeldaCubriendo(columna, fila, nullptr, nullptr) : nullptr;
        Bicho* objeto = celda != nullptr ? celda->objeto : nullptr;
        if (objeto != nullptr && personaje->GetVida() < personaje->GetVidaMaxima() &&
            (objeto->GetTipoCompor() == kTipoCuraInventario || objeto->GetTipoCompor() == kTipoComidaInventario)) {
            Orden orden;
            orden.SetTipo(objeto->GetTipoCompor() == kTipoCuraInventario ? V_CURATE_DESDE_INVENTARIO
                                                                         : V_COME_DESDE_INVENTARIO);
            if (auto* p = orden.Get<ParametrosBicho>()) p->bicho = objeto;
            Envia(personaje, orden, objeto, true);
        }
        ReleaseBoton();
        return;
    }
    case MODO_RATON:
        if (disposicion != SOLO_OTRO) Suelta(arrastreX, arrastreY);
        return;
    default: return;
    }
}

void VentanaExaminar::PulsaSecundario(V_VentanaCuadricula* g, const EventoInput& evento, int32_t columna, int32_t fila)
{
    (void)evento;
    if (g == nullptr || ordenPendiente) return;
    if (modo == MODO_EXAMINAR || modo == MODO_INTERCAMBIO || modo == MODO_USAR) {
        ReleaseBoton();
        Suena("BOTO");
        return;
    }
    if (modo != MODO_NINGUNO) return;
    if (!IsComandoLocal(g->GetPortador()) && disposicion == CON_ALIADO) return;
    Mochila* mochila = g->GetMochila();
    CeldaMochila* celda = mochila ? mochila->GetCeldaCubriendo(columna, fila, nullptr, nullptr) : nullptr;
    if (celda == nullptr || !IsTrajeTipo4(celda->objeto)) return;
    Orden orden;
    orden.SetTipo(V_ROTA_UNIFORME);
    if (auto* p = orden.Get<ParametrosBicho>()) p->bicho = celda->objeto;
    Envia(rejilla ? rejilla->GetPortador() : g->GetPortador(), orden, nullptr, true);
}

void VentanaExaminar::MueveSobreCelda(V_VentanaCuadricula* g, int32_t columna, int32_t fila)
{
    if (g == nullptr) return;
    Mochila* mochila = g->GetMochila();
    CeldaMochila* celda = mochila ? mochila->GetCeldaCubriendo(columna, fila, nullptr, nullptr) : nullptr;
    Bicho* objeto = celda != nullptr ? celda->objeto : nullptr;
    switch (modo) {
    case MODO_EXAMINAR: cursor = objeto != nullptr ? CURSOR_EXAMINAR_SOBRE : CURSOR_EXAMINAR; return;
    case MODO_INTERCAMBIO: cursor = CURSOR_INTERCAMBIO; return;
    case MODO_USAR: {
        Bicho* examinado = rejilla ? rejilla->GetPortador() : nullptr;
        const bool usable =
            objeto != nullptr && examinado != nullptr && IsComandoLocal(examinado) &&
            examinado->GetVida() < examinado->GetVidaMaxima() &&
            (objeto->GetTipoCompor() == kTipoCuraInventario || objeto->GetTipoCompor() == kTipoComidaInventario);
        cursor = usable ? CURSOR_USAR_SOBRE : CURSOR_USAR;
        return;
    }
    default: return;
    }
}

void VentanaExaminar::MueveArrastrando(V_VentanaCuadricula* g, int32_t x, int32_t y)
{
    (void)g;
    if (modo != MODO_RATON) return;
    arrastreX = x - agarreX;
    arrastreY = y - agarreY;
    ActualizaResalte();
}

void VentanaExaminar::ActualizaResalte()
{
    int32_t columna = 0, fila = 0;
    V_VentanaCuadricula* g = llevada != nullptr ? RejillaEnPunto(arrastreX, arrastreY, columna, fila) : nullptr;
    for (V_VentanaCuadricula* r : {rejilla.get(), rejillaPareja.get()}) {
        if (r == nullptr) continue;
        if (r == origen) {
            r->MueveArrastre(arrastreX + agarreX, arrastreY + agarreY);
            r->SetCandidato(nullptr, 0, 0);
        } else if (r == g) {
            r->SetCandidato(llevada, arrastreX, arrastreY);
        } else {
            r->SetCandidato(nullptr, 0, 0);
        }
    }
}

// ---- Dropping ----------------------------------------------------------------------------------

void VentanaExaminar::TerminaLlevar()
{
    if (gestor && origen) gestor->LiberaRaton(origen);
    for (V_VentanaCuadricula* r : {rejilla.get(), rejillaPareja.get()})
        if (r != nullptr) {
            r->TerminaArrastre();
            r->SetCandidato(nullptr, 0, 0);
        }
    // The order just sent may have taken the record away with its item.
    if (origen != nullptr && IsRegistroDe(origen->GetMochila(), llevada)) llevada->levantado = 0;
    llevada = nullptr;
    origen = nullptr;
    modo = MODO_NINGUNO;
    Suena("DEEN");
}

void VentanaExaminar::EnviaMovimiento(Bicho* panel, Bicho* objeto, int32_t columna, int32_t fila, uint8_t girado,
                                      Bicho* dador, Bicho* receptor)
{
    if (dador == nullptr || panel == nullptr) return;
    const bool pasa = receptor != nullptr && receptor != dador;
    Orden orden;
    if (modoDuplicado == DUPLICADO_COPIA || modoDuplicado == DUPLICADO_CARGADOR) {
        const bool cargador = modoDuplicado == DUPLICADO_CARGADOR;
        modoDuplicado = DUPLICADO_NINGUNO;
        if (!pasa) return;
        orden.SetTipo(cargador ? V_CREA_CARGADOR_Y_PASA : V_DUPLICA_Y_PASA);
        Bicho* enviado = cargador ? dador->BuscaPilaParaObjeto(objeto) : objeto;
        if (cargador && objetoLocal != nullptr) {
            if (Bicho* portador = objetoLocal->GetPortador()) portador->QuitaObjeto(objetoLocal);
            if (g_Mundo != nullptr) g_Mundo->BorraBicho(objetoLocal);
            objetoLocal = nullptr;
        }
        if (auto* p = orden.Get<ParametrosPasarObjeto>()) *p = {receptor, dador, enviado, columna, fila, girado};
        Envia(panel, orden, objeto, true);
        return;
    }
    if (pasa) {
        orden.SetTipo(V_PASA_OBJETO);
        if (auto* p = orden.Get<ParametrosPasarObjeto>()) *p = {receptor, dador, objeto, columna, fila, girado};
    } else {
        orden.SetTipo(V_COLOCA_OBJETO);
        if (auto* p = orden.Get<ParametrosColocarObjeto>()) *p = {dador, objeto, columna, fila, girado};
    }
    Envia(panel, orden, objeto, true);
}

void VentanaExaminar::SueltaEnSuelo(V_VentanaCuadricula* g, Bicho* objeto)
{
    if (!PuedeSoltarEnSuelo(objeto)) {
        Suena("DEEN");
        return;
    }
    Bicho* personaje = g != nullptr ? g->GetPortador() : nullptr;
    Orden orden;
    const bool red = IsPartidaRed();
    if (red && modoDuplicado == DUPLICADO_COPIA) {
        orden.SetTipo(V_DUPLICA_Y_SUELTA);
        if (auto* p = orden.Get<ParametrosSoltarObjeto>()) *p = {personaje, objeto};
    } else if (red && modoDuplicado == DUPLICADO_CARGADOR) {
        orden.SetTipo(V_CREA_CARGADOR_Y_SUELTA);
        Bicho* pila = personaje != nullptr ? personaje->BuscaPilaParaObjeto(objeto) : nullptr;
        if (auto* p = orden.Get<ParametrosSoltarObjeto>()) *p = {personaje, pila};
        if (objetoLocal != nullptr) {
            if (Bicho* portador = objetoLocal->GetPortador()) portador->QuitaObjeto(objetoLocal);
            if (g_Mundo != nullptr) g_Mundo->BorraBicho(objetoLocal);
            objetoLocal = nullptr;
        }
    } else {
        orden.SetTipo(V_SUELTA_BICHO_DESDE_INVENTARIO);
        if (auto* p = orden.Get<ParametrosSoltarObjeto>()) *p = {personaje, objeto};
    }
    modoDuplicado = DUPLICADO_NINGUNO;
    Envia(personaje, orden, objeto, true);
    Suena("SOLL");
}

void VentanaExaminar::Suelta(int32_t x, int32_t y)
{
    if (llevada == nullptr || origen == nullptr) return;
    Bicho* objeto = llevada->objeto;
    const bool red = IsPartidaRed();
    int32_t columna = 0, fila = 0;
    V_VentanaCuadricula* g = RejillaEnPunto(x, y, columna, fila);
    if (disposicion == SOLO_ALIADO && g != origen) g = nullptr;
    DecisionSoltar decision =
        red && objeto == objetoLocal && objetoLocal != nullptr ? DecisionSoltar::FUSION : DecideSoltar(x, y);
    if (disposicion == SOLO_ALIADO && decision != DecisionSoltar::RECHAZADO && g == nullptr &&
        RejillaEnPunto(x, y, columna, fila) != nullptr)
        decision = DecisionSoltar::RECHAZADO;
    Bicho* dador = origen->GetPortador();
    V_VentanaCuadricula* destino = g != nullptr ? g : origen;
    Bicho* receptor = destino->GetPortador();
    // The order goes through the giver's panel, or the receiver's when the giver has none.
    Bicho* panel =
        interfaz == nullptr || interfaz->BuscaSubInterfaz(dador) != nullptr || receptor == dador ? dador : receptor;
    switch (decision) {
    case DecisionSoltar::RECHAZADO: Suena("DEEN"); return;
    case DecisionSoltar::FUERA:
        llevada->levantado = 0;
        SueltaEnSuelo(origen, objeto);
        break;
    case DecisionSoltar::FUSION:
        llevada->levantado = 0;
        EnviaMovimiento(panel, objeto, columna, fila, 0, dador, g != origen ? receptor : nullptr);
        break;
    case DecisionSoltar::MOVER: {
        Bicho* otro = ObjetoUnicoDebajo(destino, objeto, columna, fila);
        Mochila* mochila = destino->GetMochila();
        CeldaMochila* ocupante = nullptr;
        const bool cabe = mochila->CompruebaHueco(objeto, columna, fila, 0, &ocupante, nullptr);
        if (otro != nullptr) {
            if (Bicho* narcotizador = PuedeNarcotizar(objeto, otro) ? PersonajeNarcotizador(objeto) : nullptr) {
                Orden orden;
                orden.SetTipo(V_NARCOTIZA_DESDE_INVENTARIO);
                if (auto* p = orden.Get<ParametrosDosBichos>()) *p = {objeto, otro};
                Envia(narcotizador, orden, nullptr, true);
                if (!IsRegistroDe(origen->GetMochila(), llevada)) {
                    TerminaLlevar();
                    return;
                }
                if (objeto->GetTipoCompor() == kTipoNarcotico && GetPalabraObjeto(objeto, 0) == 1) {
                    llevada->levantado = 0;
                    SueltaEnSuelo(origen, objeto);
                    break;
                }
                return;
            }
            const bool usable = ocupante == nullptr || Utilizable(ocupante->objeto);
            const bool cambia = red ? (cabe && ocupante == nullptr) || objeto == objetoLocal : cabe && usable;
            if (!cambia) return;
            // The swap: the other item is lifted and carried from the press point on, then this
            // one is placed where it lay.
            CeldaMochila* celdaOtro = mochila->BuscaCelda(otro);
            llevada->levantado = 0;
            origen->TerminaArrastre();
            Bicho* receptorCambio = destino != origen ? receptor : nullptr;
            if (celdaOtro != nullptr) {
                const int32_t ratonX = arrastreX + agarreX, ratonY = arrastreY + agarreY;
                if (gestor && origen) gestor->LiberaRaton(origen);
                Lleva(destino, celdaOtro, true);
                arrastreX = ratonX - agarreX;
                arrastreY = ratonY - agarreY;
                destino->IniciaArrastre(celdaOtro, arrastreX, arrastreY, agarreX, agarreY);
                ActualizaResalte();
            }
            EnviaMovimiento(panel, objeto, columna, fila, 0, dador, receptorCambio);
            Suena("DEEN");
            return;
        }
        const bool libre = ocupante == nullptr || (!red && Utilizable(ocupante->objeto));
        if (!cabe || !libre) return;
        llevada->levantado = 0;
        EnviaMovimiento(panel, objeto, columna, fila, 0, dador, destino != origen ? receptor : nullptr);
        break;
    }
    }
    TerminaLlevar();
}

// ---- The pad -----------------------------------------------------------------------------------

void VentanaExaminar::FijaCursorMando(V_VentanaCuadricula* g, CeldaMochila* celda)
{
    for (V_VentanaCuadricula* r : {rejilla.get(), rejillaPareja.get()})
        if (r != nullptr) r->QuitaSeleccion();
    seleccionMando = celda;
    rejillaMando = celda != nullptr ? g : nullptr;
    if (celda == nullptr || g == nullptr) return;
    int32_t punto[2];
    g->PuntoDeCelda(*celda, punto);
    cursorMandoX = punto[0];
    cursorMandoY = punto[1];
    g->SetSeleccion(celda, punto[0], punto[1]);
}

namespace {

// The first item of a grid, row by row (rows first), or column by column.
CeldaMochila* PrimeraCelda(V_VentanaCuadricula* g, bool porFilas)
{
    Mochila* m = g != nullptr ? g->GetMochila() : nullptr;
    if (m == nullptr) return nullptr;
    const int32_t exterior = porFilas ? m->GetFilas() : m->GetColumnas();
    const int32_t interior = porFilas ? m->GetColumnas() : m->GetFilas();
    for (int32_t a = 0; a < exterior; ++a)
        for (int32_t b = 0; b < interior; ++b) {
            CeldaMochila* c = porFilas ? m->GetCeldaEn(b, a) : m->GetCeldaEn(a, b);
            if (c != nullptr && c->objeto != nullptr) return c;
        }
    return nullptr;
}

}  // namespace

void VentanaExaminar::SeleccionaPrimero()
{
    if (CeldaMochila* c = PrimeraCelda(rejilla.get(), true))
        FijaCursorMando(rejilla.get(), c);
    else
        FijaCursorMando(rejillaPareja.get(), PrimeraCelda(rejillaPareja.get(), true));
}

void VentanaExaminar::SaltaAOtraRejilla()
{
    V_VentanaCuadricula* otra = rejillaMando == rejilla.get() ? rejillaPareja.get() : rejilla.get();
    if (CeldaMochila* c = PrimeraCelda(otra, true)) FijaCursorMando(otra, c);
}

bool VentanaExaminar::IsSeleccionMandoViva()
{
    if (seleccionMando != nullptr && rejillaMando != nullptr &&
        IsRegistroDe(rejillaMando->GetMochila(), seleccionMando))
        return true;
    seleccionMando = nullptr;
    return false;
}

void VentanaExaminar::CogeConMando()
{
    if (!IsSeleccionMandoViva() || ordenPendiente) return;
    origenMandoColumna = seleccionMando->columna;
    origenMandoFila = seleccionMando->fila;
    Lleva(rejillaMando, seleccionMando, false);
    if (control) control->SetLlevando(1);
}

void VentanaExaminar::MueveCursorMando(int32_t direccion)
{
    if (!IsSeleccionMandoViva()) return;
    Mochila* m = rejillaMando->GetMochila();
    if (m == nullptr) return;
    Bicho* actual = seleccionMando->objeto;
    int32_t columnas = 1, filas = 1;
    GetHuellaObjeto(actual, columnas, filas);
    const int32_t c0 = seleccionMando->columna, f0 = seleccionMando->fila;
    auto otro = [&](int32_t c, int32_t f) -> CeldaMochila* {
        CeldaMochila* celda = m->GetCeldaCubriendo(c, f, nullptr, nullptr);
        return celda != nullptr && celda->objeto != nullptr && celda->objeto != actual ? celda : nullptr;
    };
    CeldaMochila* hallada = nullptr;
    switch (direccion) {
    case 7:  // right: over the rows the item covers, the first other item to its right
        for (int32_t f = f0; f < f0 + filas && !hallada; ++f)
            for (int32_t c = c0 + 1; c < m->GetColumnas() && !hallada; ++c) hallada = otro(c, f);
        break;
    case 6:  // left: along its row, the nearest other item
        for (int32_t c = c0 - 1; c >= 0 && !hallada; --c) hallada = otro(c, f0);
        break;
    case 4:
    case 5: {  // up and down: along its column, widening one column to each side at a time
        const int32_t paso = direccion == 4 ? -1 : 1;
        for (int32_t f = direccion == 4 ? f0 - 1 : f0 + filas; f >= 0 && f < m->GetFilas() && !hallada; f += paso) {
            hallada = otro(c0, f);
            for (int32_t d = 1; !hallada && (c0 - d >= 0 || c0 + d < m->GetColumnas()); ++d) {
                if (c0 - d >= 0) hallada = otro(c0 - d, f);
                if (!hallada && c0 + d < m->GetColumnas()) hallada = otro(c0 + d, f);
            }
        }
        break;
    }
    default: return;
    }
    if (hallada != nullptr) FijaCursorMando(rejillaMando, m->BuscaCelda(hallada->objeto));
}

void VentanaExaminar::MueveOrigenMando(int32_t direccion)
{
    if (llevada == nullptr || rejillaMando == nullptr) return;
    Mochila* m = rejillaMando->GetMochila();
    int32_t columnas = 1, filas = 1;
    GetHuellaObjeto(llevada->objeto, columnas, filas);
    switch (direccion) {
    case 4:
        if (origenMandoFila > 0) --origenMandoFila;
        break;
    case 5:
        if (origenMandoFila + filas < m->GetFilas()) ++origenMandoFila;
        break;
    case 6:
        if (origenMandoColumna > 0) {
            --origenMandoColumna;
        } else if (rejillaMando == rejillaPareja.get() && rejilla) {
            rejillaMando = rejilla.get();
            origenMandoColumna = rejilla->GetMochila()->GetColumnas() - 1;
        }
        break;
    case 7:
        if (origenMandoColumna + 1 < m->GetColumnas()) {
            ++origenMandoColumna;
        } else if (rejillaMando == rejilla.get() && rejillaPareja) {
            rejillaMando = rejillaPareja.get();
            origenMandoColumna = 0;
        }
        break;
    default: return;
    }
    rejillaMando->ColocaEnCelda(origenMandoColumna, origenMandoFila);
    arrastreX = rejillaMando->GetRect().x + rejilla::CeldaAPixelX(origenMandoColumna);
    arrastreY = rejillaMando->GetRect().y + rejilla::CeldaAPixelY(origenMandoFila);
    ActualizaResalte();
}

void VentanaExaminar::ColocaConMando()
{
    if (llevada == nullptr || rejillaMando == nullptr || origen == nullptr) return;
    Bicho* objeto = llevada->objeto;
    Mochila* m = rejillaMando->GetMochila();
    CeldaMochila* ocupante = nullptr;
    const bool cabe = m->CompruebaHueco(objeto, origenMandoColumna, origenMandoFila, 0, &ocupante, nullptr);
    const bool rechazo = !cabe || (ocupante != nullptr && (IsPartidaRed() || !Utilizable(ocupante->objeto)));
    if (rechazo) {
        origenMandoColumna = llevada->columna;
        origenMandoFila = llevada->fila;
        rejillaMando = origen;
        Suena("DEEN");
        return;
    }
    Bicho* dador = origen->GetPortador();
    Bicho* receptor = rejillaMando->GetPortador();
    llevada->levantado = 0;
    Orden orden;
    Bicho* panel = dador;
    if (rejillaMando == origen) {
        orden.SetTipo(V_COLOCA_OBJETO);
        if (auto* p = orden.Get<ParametrosColocarObjeto>())
            *p = {dador, objeto, origenMandoColumna, origenMandoFila, 0};
    } else {
        origen->TerminaArrastre();
        orden.SetTipo(V_PASA_OBJETO);
        if (auto* p = orden.Get<ParametrosPasarObjeto>())
            *p = {receptor, dador, objeto, origenMandoColumna, origenMandoFila, 0};
        if (interfaz != nullptr && interfaz->BuscaSubInterfaz(dador) == nullptr) panel = receptor;
    }
    Envia(panel, orden, objeto, true);
    V_VentanaCuadricula* destino = rejillaMando;
    for (V_VentanaCuadricula* r : {rejilla.get(), rejillaPareja.get()})
        if (r != nullptr) {
            r->TerminaArrastre();
            r->SetCandidato(nullptr, 0, 0);
        }
    llevada = nullptr;
    origen = nullptr;
    modo = MODO_NINGUNO;
    Suena("DEEN");
    if (Mochila* md = destino->GetMochila()) FijaCursorMando(destino, md->BuscaCelda(objeto));
}

void VentanaExaminar::SueltaConMando()
{
    if (llevada == nullptr || origen == nullptr) return;
    Bicho* objeto = llevada->objeto;
    if (!PuedeSoltarEnSuelo(objeto)) return;
    objeto->MarcaEntradaEnPortador(true);
    Orden orden;
    orden.SetTipo(V_SUELTA_BICHO_DESDE_INVENTARIO);
    Bicho* personaje = origen->GetPortador();
    if (auto* p = orden.Get<ParametrosSoltarObjeto>()) *p = {personaje, objeto};
    llevada->levantado = 0;
    Envia(personaje, orden, objeto, true);
    Suena("SOLL");
    for (V_VentanaCuadricula* r : {rejilla.get(), rejillaPareja.get()})
        if (r != nullptr) {
            r->TerminaArrastre();
            r->SetCandidato(nullptr, 0, 0);
        }
    llevada = nullptr;
    origen = nullptr;
    FijaCursorMando(nullptr, nullptr);
    modo = MODO_NINGUNO;
}

bool ControlConsolaExaminar::ProcesaBoton(int32_t boton, bool boton9, bool boton10)
{
    if (!configurado || ventana == nullptr) return false;
    // Button 9 held alone picks a partner in the console control.
    if (boton9 && !boton10) return false;
    if (llevando == 0) {
        switch (boton) {
        case 1: ventana->SaltaAOtraRejilla(); return true;
        case 2: ventana->CogeConMando(); return true;
        case 4:
        case 5:
        case 6:
        case 7: ventana->MueveCursorMando(boton); return true;
        case 9:
            if (boton10) ventana->Cierra();
            return true;
        default: return false;
        }
    }
    switch (boton) {
    case 0:
        ventana->SueltaConMando();
        llevando = 0;
        return true;
    case 2:
        ventana->ColocaConMando();
        llevando = 0;
        return true;
    case 4:
    case 5:
    case 6:
    case 7: ventana->MueveOrigenMando(boton); return true;
    case 9:
        if (boton10) {
            ventana->ColocaConMando();
            ventana->Cierra();
            llevando = 0;
        }
        return true;
    default: return false;
    }
}
