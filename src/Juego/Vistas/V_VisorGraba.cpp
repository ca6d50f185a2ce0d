// The viewer's saved record: its window, switches, camera, memory of the scenarios, running
// motion and the renderer's view, in a fixed order of raw little-endian items.
#include <cstring>
#include <vector>

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Escena/RenderEscenario.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Vistas/MovimientosVisor.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/Configuracion.h"
#include "data/GrabaCarga.h"

namespace {

// The longest window name a record may carry, with its terminating zero.
constexpr int32_t kMaxNombre = 256;

int32_t Ceros(int32_t direccion, FlujoGrabaCarga* flujo, uint32_t cuenta)
{
    uint8_t ceros[64] = {};
    return GrabaCargaBytes(flujo, direccion, ceros, cuenta);
}

int32_t Byte(int32_t direccion, uint8_t* valor, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, valor, flujo);
}

int32_t Floats(int32_t direccion, float* v, int32_t n, FlujoGrabaCarga* flujo)
{
    for (int32_t i = 0; i < n; ++i)
        if (GrabaCargaValor(direccion, &v[i], flujo)) return 1;
    return 0;
}

// A screen rectangle as a save gives it back is taken when its sides are not negative and its
// corners lie within 2^24 pixels of the origin: screens are a few thousand pixels across, and the
// viewer places its buttons and borders by adding to the corners, which then overflows nothing.
constexpr int64_t kLimiteRect = int64_t{1} << 24;

bool IsRectEnRango(const GERect& r)
{
    const auto dentro = [](int64_t v) { return v >= -kLimiteRect && v <= kLimiteRect; };
    return r.ancho >= 0 && r.alto >= 0 && dentro(r.x) && dentro(r.y) && dentro(int64_t{r.x} + r.ancho) &&
           dentro(int64_t{r.y} + r.alto);
}

// A window id or a viewer's serial number as a save gives it back: the game hands them out from 0,
// one per window or viewer made, and adds one to them (the next serial, the buttons' group), so a
// number from 2^30 on is a damaged save.
constexpr int32_t kLimiteId = int32_t{1} << 30;

bool IsIdEnRango(int32_t id) { return id >= 0 && id < kLimiteId; }

// The saved byte of a pending background redraw.
constexpr uint8_t kRepintadoHecho = 1;
constexpr uint8_t kRepintadoPendiente = 2;

int32_t Rect(int32_t direccion, GERect& r, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &r.x, flujo) || GrabaCargaValor(direccion, &r.y, flujo) ||
        GrabaCargaValor(direccion, &r.ancho, flujo) || GrabaCargaValor(direccion, &r.alto, flujo))
        return 1;
    return direccion == CARGA && !IsRectEnRango(r) ? 1 : 0;
}

}  // namespace

int32_t V_Visor::GrabaCargaVentana(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // Items 3 to 6: the name, the rectangle, the id and whether the window exists.
    const char* actual = GetNombre();
    int32_t presencia = actual ? 1 : 0;
    if (GrabaCargaValor(direccion, &presencia, flujo)) return 1;
    std::vector<char> nombre;
    if (presencia) {
        int32_t n = direccion ? int32_t(std::strlen(actual)) + 1 : 0;
        if (GrabaCargaValor(direccion, &n, flujo)) return 1;
        if (!direccion && (n < 1 || n > kMaxNombre)) return 1;
        nombre.assign(size_t(n), '\0');
        if (direccion) std::memcpy(nombre.data(), actual, size_t(n));
        if (GrabaCargaBytes(flujo, direccion, nombre.data(), uint32_t(n))) return 1;
        if (!direccion && nombre.back() != '\0') return 1;
    }
    GERect r = GetRect();
    int32_t id = GetId();
    uint8_t creada = IsCreada() ? 1 : 0;
    if (Rect(direccion, r, flujo) || GrabaCargaValor(direccion, &id, flujo) || Byte(direccion, &creada, flujo))
        return 1;
    if (!direccion && !IsIdEnRango(id)) return 1;
    if (!direccion && creada) {
        V_Ventana::Crea(id, presencia ? nombre.data() : nullptr, &r);
        Creado = true;
    }
    return 0;
}

int32_t V_Visor::GrabaCargaRender(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // Item 33: the renderer's view, or zeros without one.
    int32_t conVista = 0, conModo2 = 0, giro = 0, inclinacion = 0;
    float origen[2] = {0.0f, 0.0f}, desplazamiento[2] = {0.0f, 0.0f};
    uint32_t flags = 0;
    if (direccion && Render) {
        conVista = Render->GetVistaCamara() ? 1 : 0;
        conModo2 = Render->GetVistaModo2() != GERender3D::kSinVista ? 1 : 0;
        giro = Render->rotacion;
        inclinacion = Render->inclinacion;
        origen[0] = Render->origen[0];
        origen[1] = Render->origen[1];
        flags = Render->flags;
        desplazamiento[0] = Render->desplazamiento[0];
        desplazamiento[1] = Render->desplazamiento[1];
    }
    if (GrabaCargaValor(direccion, &conVista, flujo) || GrabaCargaValor(direccion, &conModo2, flujo) ||
        GrabaCargaValor(direccion, &giro, flujo) || GrabaCargaValor(direccion, &inclinacion, flujo) ||
        Floats(direccion, origen, 2, flujo) || GrabaCargaValor(direccion, &flags, flujo) ||
        Floats(direccion, desplazamiento, 2, flujo))
        return 1;
    if (!direccion && Render) {
        Render->desplazamiento[0] = desplazamiento[0];
        Render->desplazamiento[1] = desplazamiento[1];
        Render->SetVista(giro, inclinacion, origen);
        // Binding the view again may work out the camera point and move the camera (a flat
        // scenario's camera view places it); the saved point and position stay, and so does how
        // long the camera has been still (placing it counts from 0 again, which would leave the
        // loaded game's frames unaligned to even columns where the saved game's were aligned).
        const float punto[3] = {PuntoCamara[0], PuntoCamara[1], PuntoCamara[2]};
        const float posicion[2] = {Camara ? Camara->X : 0.0f, Camara ? Camara->Y : 0.0f};
        const float zoom = Camara ? Camara->Zoom : 1.0f;
        const int32_t cuentaQuieto = Camara ? Camara->CuentaQuieto : 0;
        if (conVista || conModo2) CambiaVista(Vista);
        std::memcpy(PuntoCamara, punto, sizeof punto);
        if (Camara) {
            Camara->ReiniciaEnPosicion(posicion, zoom);
            Camara->Reinicia();
            Camara->CuentaQuieto = cuentaQuieto;
        }
        // Placing the camera frames the view at the camera's own position; the saved frame's
        // origin holds, which a still camera had moved to an even column.
        Render->desplazamiento[0] = desplazamiento[0];
        Render->desplazamiento[1] = desplazamiento[1];
        Render->flags = flags;
    }
    return 0;
}

void V_Visor::RehaceTrasCarga(bool botonIr, bool botonCerrar)
{
    if (botonIr) BotonIr = CreaBoton(2, "GoV");
    if (botonCerrar) BotonCerrar = CreaBoton(1, "CloseV");
    BotonCamara = CreaBoton(0, "CamaraV");
    ColocaBotonCamara(GetRect());
    ListaEscenarios* lista = Lista();
    DatosEscenario = lista && NumEscenario >= 0 && NumEscenario < lista->GetNumEscenarios()
                         ? lista->GetEscenario(NumEscenario)
                         : nullptr;
    Grafico = DatosEscenario && DatosEscenario->vista ? DatosEscenario->vista->GetGrafico() : nullptr;
    if (Grafico) {
        RenderBase = Grafico->CreaRender();
        Render = RenderBase ? RenderBase->GetRender3D() : nullptr;
        if (RenderBase && !Render) DevuelveRender();
        if (Render) {
            Render->SetTamano(RectCliente.ancho, RectCliente.alto);
            ActualizaEscalaRender();
        }
    }
}

int32_t V_Visor::GrabaCargaGiro(int32_t direccion, FlujoGrabaCarga* flujo)
{
    constexpr uint32_t kBytesGiro = 29;
    GiroVisor vacio;
    vacio.Resetea();
    auto* giro = direccion ? dynamic_cast<GiroVisor*>(AnimGiro.get()) : nullptr;
    GiroVisor* registro = giro != nullptr && giro->Activo ? giro : &vacio;
    if (!direccion) {
        auto leido = std::make_unique<GiroVisor>();
        if (leido->GrabaCarga(0, flujo, this) != 0) return 1;
        const uint32_t resto = kBytesGiro - (leido->Activo ? 25u : 1u);
        if (Ceros(0, flujo, resto)) return 1;
        if (leido->Activo) AnimGiro = std::move(leido);
        return 0;
    }
    if (registro->GrabaCarga(1, flujo, this) != 0) return 1;
    return Ceros(1, flujo, kBytesGiro - (registro->Activo ? 25u : 1u));
}

int32_t V_Visor::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, CaraGestorVisores* gestor)
{
    if (direccion) {
        // The zoom the viewer is heading for: the end of a running zoom animation, else its own.
        ZoomObjetivo = AnimZoomAleja    ? AnimZoomAleja->GetZoomFinal()
                       : AnimZoomAcerca ? AnimZoomAcerca->GetZoomFinal()
                                        : GetZoom();
    } else {
        Libera();
        Reinicia();
        Gestor = gestor;
    }
    const auto falla = [&]() {
        if (!direccion) Libera();
        return 1;
    };
    Bicho* pendiente = BichoPendiente.Get();
    if (GrabaCargaBicho(direccion, &pendiente, flujo) || Byte(direccion, &BloqueoPendiente, flujo) ||
        GrabaCargaVentana(direccion, flujo))
        return falla();
    if (!direccion) BichoPendiente.Enlaza(pendiente);
    // Item 7: the drawing options, 28 bytes.
    uint8_t relleno[3] = {};
    for (int32_t& v : OpcionesRender.valores)
        if (GrabaCargaValor(direccion, &v, flujo)) return falla();
    if (Byte(direccion, &OpcionesRender.activo, flujo) || GrabaCargaBytes(flujo, direccion, relleno, 3) ||
        GrabaCargaValor(direccion, &OpcionesRender.opciones, flujo))
        return falla();
    // The byte after `MarcaMalla2` says whether the next frame must redraw the background: 1 no,
    // 2 yes. An older save holds 0 there and loads as pending, as a freshly reset viewer is.
    uint8_t repintado = PendienteRepintar ? kRepintadoPendiente : kRepintadoHecho;
    if (Byte(direccion, &ConBotones, flujo) || Byte(direccion, &BotonesVisibles, flujo) ||
        Floats(direccion, PuntoCamara, 3, flujo) || GrabaCargaValor(direccion, &Vista, flujo) ||
        Rect(direccion, RectCliente, flujo) || Byte(direccion, &Siguiendo, flujo) ||
        GrabaCargaValor(direccion, &Borde, flujo) || Byte(direccion, &Cambiado, flujo) ||
        Byte(direccion, &DesplazamientoManual, flujo) || GrabaCargaValor(direccion, &NumEscenario, flujo) ||
        Byte(direccion, &MarcaMalla2, flujo) || Byte(direccion, &repintado, flujo) ||
        Byte(direccion, &Actualizado, flujo))
        return falla();
    // Item 17: the scenario memory, its count checked against what is left to read.
    int32_t n = int32_t(Registros.size());
    if (GrabaCargaValor(direccion, &n, flujo)) return falla();
    if (!direccion && (n < 0 || uint64_t(n) * 32u > flujo->GetRestantes())) return falla();
    if (!direccion) Registros.resize(size_t(n));
    for (RegistroEscenario& r : Registros) {
        if (GrabaCargaValor(direccion, &r.escenario, flujo) || Floats(direccion, r.punto, 3, flujo) ||
            GrabaCargaValor(direccion, &r.vista, flujo) || GrabaCargaValor(direccion, &r.giro, flujo) ||
            GrabaCargaValor(direccion, &r.inclinacion, flujo) || GrabaCargaValor(direccion, &r.zoom, flujo))
            return falla();
    }
    if (Byte(direccion, &SeguimientoActivo, flujo) || GrabaCargaValor(direccion, &EscenarioAnterior, flujo) ||
        Byte(direccion, &PrimerFrame, flujo) || GrabaCargaValor(direccion, &EscenarioGuardado, flujo) ||
        Floats(direccion, PosicionGuardada, 3, flujo) || GrabaCargaValor(direccion, &VistaGuardada, flujo) ||
        GrabaCargaValor(direccion, &GiroGuardado, flujo) || GrabaCargaValor(direccion, &ZoomGuardado, flujo))
        return falla();
    // Item 22: reserved, zeros. Item 23, 29 bytes: the running turn's record (its active byte, and
    // while active its 24 bytes), zeros after it; a viewer without a turn writes 29 zeros, which
    // load as no turn.
    if (Ceros(direccion, flujo, 53) || GrabaCargaGiro(direccion, flujo)) return falla();
    // The background detail and mesh mode the last frame drew with (0 to 3 each; a change redraws
    // the background), so that the loaded game's next frame asks the renderer for what the saved
    // game's would have. An older save holds zeros, as a reset viewer has.
    uint8_t ultimos[2] = {uint8_t(UltimoDetalleFondo & 3), uint8_t(UltimoModoMalla & 3)};
    if (Byte(direccion, &AnimacionZoom, flujo) || Byte(direccion, &GiroPendiente, flujo) ||
        GrabaCargaValor(direccion, &GiroObjetivo, flujo) || GrabaCargaBytes(flujo, direccion, ultimos, 2))
        return falla();
    if (!direccion) {
        if (ultimos[0] > 3 || ultimos[1] > 3) return falla();
        UltimoDetalleFondo = ultimos[0];
        UltimoModoMalla = ultimos[1];
    }
    int32_t id = Id;
    if (GrabaCargaValor(direccion, &id, flujo) || GrabaCargaValor(direccion, &ZoomObjetivo, flujo) ||
        GrabaCargaValor(direccion, &VistaNotada, flujo) || GrabaCargaValor(direccion, &GiroNotado, flujo))
        return falla();
    if (!direccion && !IsIdEnRango(id)) return falla();
    Id = id;
    if (!direccion) ReservaIdVisor(id);
    // Item 30: the camera.
    if (!direccion) {
        Camara = std::make_unique<CamaraVisor>();
        if (Camara->Inicializa(this) != 0) return falla();
    }
    if (!Camara) {
        CamaraVisor vacia;
        if (vacia.GrabaCarga(direccion, flujo, nullptr)) return falla();
    } else if (Camara->GrabaCarga(direccion, flujo, this)) {
        return falla();
    }
    // Item 31: the sight overlay.
    int32_t conMira = Mira ? 1 : 0;
    if (GrabaCargaValor(direccion, &conMira, flujo)) return falla();
    if (conMira) {
        uint8_t puesta = TipoMira != 0 ? 1 : 0;
        if (Byte(direccion, &puesta, flujo)) return falla();
        int32_t tipo = TipoMira;
        if (puesta && GrabaCargaValor(direccion, &tipo, flujo)) return falla();
        if (!direccion) {
            Mira = Entorno().CreaMira();
            TipoMira = puesta ? tipo : 0;
            if (Mira) Mira->SetTipo(TipoMira);
        }
    }
    // Item 32: which buttons exist; then the renderer of the scenario shown.
    int32_t conIr = BotonIr ? 1 : 0, conCerrar = BotonCerrar ? 1 : 0;
    if (GrabaCargaValor(direccion, &conIr, flujo) || GrabaCargaValor(direccion, &conCerrar, flujo)) return falla();
    if (!direccion) RehaceTrasCarga(conIr != 0, conCerrar != 0);
    if (GrabaCargaRender(direccion, flujo)) return falla();
    // Item 34: the running glide or follow.
    int32_t conMovimiento = Movimiento ? 1 : 0;
    if (GrabaCargaValor(direccion, &conMovimiento, flujo)) return falla();
    if (conMovimiento) {
        if (direccion) {
            if (Movimiento->Graba(flujo)) return 1;
        } else {
            Movimiento = Entorno().CargaMovimiento(*this, flujo);
            if (!Movimiento) return falla();
            if (Siguiendo) ArreglaBotones();
        }
    }
    // Items 35 to 38: the follow along the camera zones.
    if (!MovimientoRail) {
        MovimientoRail = std::make_unique<MovimientoCamara>();
        MovimientoRail->Inicializa();
    }
    if (MovimientoRail->GrabaCarga(direccion, flujo, GrabaCargaPunteroPoligono)) return falla();
    // Binding the view again above asks for a redraw; the saved game's own request holds.
    if (!direccion) PendienteRepintar = repintado != kRepintadoHecho ? 1 : 0;
    return 0;
}
