#include "Juego/Vistas/V_Visor.h"

#include "base/RegistroCaras.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Escena/RenderEscenario.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/Mundo.h"
#include "data/Configuracion.h"
#include "utils/GestorVentanas.h"
#include "utils/ServiciosVentanas.h"

CaraEntornoVisor* g_EntornoVisor = nullptr;

namespace {

// What a viewer's environment answers only once parts of the game built later fill it.
bool Nunca() { return false; }
const AltaGrupoCara ALTAS_ENTORNO[] = {
    {"CaraEntornoVisor", "the viewers' traces", "tools", &Nunca},
};

}  // namespace

bool CaraEntornoVisor::IsReproduciendo() { return g_ServiciosVentanas && g_ServiciosVentanas->IsReproduciendo(); }
int32_t CaraEntornoVisor::GetTickMision() { return GetConsultasMision() ? GetConsultasMision()->GetPintadas() : 0; }
const char* CaraEntornoVisor::GetNombreMision()
{
    return GetConsultasMision() ? GetConsultasMision()->GetNombre() : nullptr;
}

namespace {

// Serial numbers of the viewers, one per construction.
int32_t g_SiguienteIdVisor = 0;

CaraEntornoVisor g_EntornoVacio;

// Degrees to a binary angle, truncated toward zero.
int32_t ABinario(float grados)
{
    const double v = std::trunc(double(grados) * V_Visor::kGradosABinario);
    if (!(std::fabs(v) < 9.0e18)) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(v)));
}

float AGrados(int32_t binario) { return float(double(binario) * 360.0 / 4294967296.0); }

bool Opciones(bool Configuracion::*a, bool Configuracion::*b)
{
    return g_Configuracion != nullptr && g_Configuracion->*a && g_Configuracion->*b;
}

}  // namespace

// ---- The scenario as the camera reads it ----

class V_Visor::EscenarioVisor : public EscenarioCamara {
public:
    void Asigna(Escenario* e, ListaEscenarios* l)
    {
        escenario = e;
        lista = l;
        polilinea.clear();
        if (e && e->controladorLimites)
            for (const Vector3D& p : e->controladorLimites->pivote.puntos) polilinea.push_back({p.x, p.y, p.z});
    }
    Escenario* Get() const { return escenario; }

    int32_t GetTipo() const override { return escenario->tipo == Escenario::TIPO_2D ? PLANO : TRES_D; }
    bool TieneEscena3D() const override { return escenario->vista && escenario->vista->GetGrafico(); }
    bool GetPoligonoVista(int32_t vista, const Punto2D** puntos, uint32_t* numPuntos) const override
    {
        const ContornoVista* c = escenario->GetContorno(vista);
        if (!c) return false;
        *puntos = c->puntos.data();
        *numPuntos = uint32_t(c->puntos.size());
        return true;
    }
    bool GetPosGiro(float punto[3]) const override
    {
        const Vector3D& p = escenario->posGiro;
        if (p.x == FLT_MAX && p.y == FLT_MAX && p.z == FLT_MAX) return false;
        punto[0] = p.x;
        punto[1] = p.y;
        punto[2] = p.z;
        return true;
    }
    FormaPivoteCamara GetFormaPivote() const override
    {
        FormaPivoteCamara f;
        const ControladorLimites3D* c = escenario->controladorLimites.get();
        if (!c) return f;
        f.forma = c->pivote.tipo;
        f.valor = c->pivote.valor;
        if (f.forma == FormaPivoteCamara::POLILINEA) {
            f.puntos = polilinea.empty() ? nullptr : &polilinea[0].v;
            f.numPuntos = int32_t(polilinea.size());
        }
        return f;
    }
    bool GetCaja(int32_t cual, float esquinas[8][3]) const override
    {
        const ControladorLimites3D* c = escenario->controladorLimites.get();
        const CajaLimite3D* caja = !c ? nullptr : cual == 0 ? c->cajaLimite.get() : c->cajaZoom.get();
        if (!caja) return false;
        for (int32_t i = 0; i < 8; ++i) {
            esquinas[i][0] = caja->esquinas[i].x;
            esquinas[i][1] = caja->esquinas[i].y;
            esquinas[i][2] = caja->esquinas[i].z;
        }
        return true;
    }
    bool GetLimitesGeometria(float limites[6]) const override
    {
        ListaGeometriasEscenario* gs = lista ? lista->GetGeometrias() : nullptr;
        const GeometriaEscenario* g = gs ? gs->GetGeometria(escenario->indice) : nullptr;
        if (!g) return false;
        const float v[6] = {g->minX, g->minY, g->maxX, g->maxY, g->minZ, g->maxZ};
        std::copy(v, v + 6, limites);
        return true;
    }
    bool UsaEstandar() const override
    {
        return escenario->controladorLimites && escenario->controladorLimites->estandar != 0;
    }

private:
    struct Punto3 {
        float v[3];
    };
    Escenario* escenario = nullptr;
    ListaEscenarios* lista = nullptr;
    std::vector<Punto3> polilinea;
};

// ---- The floor look-up of the scenario shown ----

class V_Visor::SueloVisor : public SueloCamara {
public:
    GeometriaEscenario* geometria = nullptr;
    bool BuscaPosicionValida(const float proyectado[2], const GETransformacion& t, float salida[3],
                             const void** poligono) override
    {
        if (!geometria) return false;
        PoligonoMapa* encontrado = nullptr;
        Vector3D punto;
        TramoPoligono* tramo = nullptr;
        float parametro = 0.0f, altura = 0.0f;
        const int32_t r =
            geometria->BuscaPosicionValida(proyectado, t, &encontrado, &punto, &tramo, &parametro, &altura);
        salida[0] = punto.x;
        salida[1] = punto.y;
        salida[2] = punto.z;
        if (poligono) *poligono = encontrado;
        return r != 0;
    }
};

// ---- Creation and release ----

V_Visor::V_Visor() : Id(g_SiguienteIdVisor++) {}

void V_Visor::ReservaIdVisor(int32_t id)
{
    if (id >= g_SiguienteIdVisor && id < INT32_MAX) g_SiguienteIdVisor = id + 1;
}

V_Visor::~V_Visor()
{
    if (Creado) Libera();
    // A viewer read from a save without its window still made its buttons.
    LiberaBotones();
}

void V_Visor::Destruye()
{
    if (Creado) Libera();
    V_Ventana::Destruye();
}

ListaEscenarios* V_Visor::Lista() const { return g_Mundo ? g_Mundo->Gestores().GetEscenarios().get() : nullptr; }

CaraEntornoVisor& V_Visor::Entorno() const { return g_EntornoVisor ? *g_EntornoVisor : g_EntornoVacio; }

void V_Visor::Reinicia()
{
    NumEscenario = 0;
    Vista = 1;
    EscenarioAnterior = 0;
    PuntoCamara[0] = PuntoCamara[1] = PuntoCamara[2] = FLT_MAX;
    RectCliente = {0, 0, 0, 0};
    Borde = 0;
    Activo = 0;
    Limitado = 1;
    PintaEscenario = 1;
    MarcaMalla1 = MarcaMalla2 = MarcaFondo = 0;
    CamaraLibre = 0;
    Cambiado = 0;
    Siguiendo = 0;
    ConBotones = 0;
    BotonesVisibles = 1;
    PendienteRepintar = 1;
    Actualizado = 0;
    Moviendose = MoviendoseSostenido = 0;
    VistaCambiada = 0;
    PrimerFrame = 1;
    CuentaFundido = 0;
    UltimoDetalleFondo = UltimoModoMalla = 0;
    SeguimientoActivo = 0;
    PasoDesplazamiento = 16.0f;
    VelocidadX = VelocidadY = ImpulsoX = ImpulsoY = 0.0f;
    Frenando = 1;
    DesplazamientoManual = 0;
    Orden = 0;
    Registros.clear();
    EscenarioGuardado = 0;
    PosicionGuardada[0] = PosicionGuardada[1] = PosicionGuardada[2] = 0.0f;
    VistaGuardada = -1;
    GiroGuardado = 0.0f;
    ZoomGuardado = -1.0f;
    AnimacionZoom = 0;
    GiroPendiente = 0;
    GiroObjetivo = 0;
    ZoomObjetivo = 1.0f;
    VistaNotada = -1;
    GiroNotado = 0;
    BichoPendiente.Enlaza(nullptr);
    BloqueoPendiente = 0;
    RatonDentro = 0;
    RatonX = RatonY = 0;
    SeleccionRect = SeleccionRectAlt = 0;
    InicioArrastre[0] = InicioArrastre[1] = FinArrastre[0] = FinArrastre[1] = 0.0f;
    PuntoCursorCache = PuntoCursor{};
    CacheX = CacheY = -1;
    TipoMira = 0;
    Gestor = nullptr;
    DatosEscenario = nullptr;
}

int32_t V_Visor::Crea(CaraGestorVisores* gestor, int32_t id, const char* nombre, const RegistroCreacionVisor* registro,
                      bool conBotones)
{
    Libera();
    Reinicia();
    Gestor = gestor;
    if (V_Ventana::Crea(id, nombre, nullptr) != 0) return 1;
    Creado = true;
    Camara = std::make_unique<CamaraVisor>();
    if (Camara->Inicializa(this) != 0) {
        V_Ventana::Destruye();
        Libera();
        return 1;
    }
    Mira = Entorno().CreaMira();
    LeePosicionMision();
    SetNombre(nombre);
    if (registro) {
        SetEscenario(registro->escenario, registro->punto, registro->vista, registro->inclinacion, registro->giro,
                     -1.0f, nullptr, true);
    } else {
        const float origen[3] = {0.0f, 0.0f, 0.0f};
        SetEscenario(NumEscenario, origen, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, true);
    }
    BotonCamara = CreaBoton(0, "CamaraV");
    if (conBotones) {
        BotonCerrar = CreaBoton(1, "CloseV");
        BotonIr = CreaBoton(2, "GoV");
    }
    ConBotones = conBotones ? 1 : 0;
    if (!Render) {
        V_Ventana::Destruye();
        Libera();
        return 1;
    }
    MovimientoRail = std::make_unique<MovimientoCamara>();
    MovimientoRail->Inicializa();
    PrimerFrame = 1;
    if (Entorno().IsReproduciendo()) CuentaFundido = kFundidoZoom;
    return 0;
}

BotonVisor* V_Visor::CreaBoton(int32_t boton, const char* texto)
{
    auto* creado = new BotonVisor(this, boton, GetId() + 1, texto);
    creado->SetImagenes(Entorno().BuscaImagenBoton(texto));
    return creado;
}

void V_Visor::LiberaBotones()
{
    // A button still in a window tree belongs to that tree, which deletes it.
    for (BotonVisor** b : {&BotonCamara, &BotonCerrar, &BotonIr}) {
        BotonVisor* boton = std::exchange(*b, nullptr);
        if (!boton) continue;
        boton->OlvidaVisor();
        if (!boton->GetPadre()) delete boton;
    }
}

void V_Visor::Libera()
{
    DevuelveRender();
    CaraTrazasVisor* trazas = Entorno().GetTrazas();
    if (trazas)
        for (size_t i = 0; i < Marcadores.size(); ++i) trazas->Desregistra(0);
    Marcadores.clear();
    AnimGiro.reset();
    AnimZoomAleja.reset();
    AnimZoomAcerca.reset();
    Movimiento.reset();
    LiberaBotones();
    if (Camara) Camara->Libera();
    Camara.reset();
    Mira.reset();
    MovimientoRail.reset();
    EscenarioMostrado.reset();
    EscenarioConsulta.reset();
    Suelo.reset();
    DatosEscenario = nullptr;
    Creado = false;
}

void V_Visor::DevuelveRender()
{
    if (RenderBase && Grafico) Grafico->BorraRender(RenderBase);
    RenderBase = nullptr;
    Render = nullptr;
    Grafico = nullptr;
}

void V_Visor::OlvidaBoton(BotonVisor* boton)
{
    for (BotonVisor** b : {&BotonCamara, &BotonCerrar, &BotonIr})
        if (*b == boton) *b = nullptr;
}

// ---- Binding a scenario ----

void V_Visor::AcabaMovimiento()
{
    AnimGiro.reset();
    Movimiento.reset();
    Siguiendo = 0;
    ArreglaBotones();
    PuntoCamara[0] = PuntoCamara[1] = PuntoCamara[2] = FLT_MAX;
}

void V_Visor::SetEscenario(int32_t escenario, const float punto[3], int32_t vista, float inclinacion, float giro,
                           float zoom, const int32_t* deslizarDesde, bool conservarSeguimiento)
{
    // A follow interrupted here restarts at the next camera update.
    if (Movimiento && Movimiento->IsSeguimiento() && !conservarSeguimiento) {
        BichoPendiente.Enlaza(Movimiento->GetBicho());
        BloqueoPendiente = Siguiendo;
    }
    ListaEscenarios* lista = Lista();
    if (lista && escenario >= 0 && escenario < lista->GetNumEscenarios()) {
        if (g_Mundo) g_Mundo->PideRefrescoEscenarios(1);
        AcabaMovimiento();
        AnimZoomAleja.reset();
        AnimZoomAcerca.reset();
        if (!(Entorno().IsReproduciendo() && DatosEscenario && Render)) CuentaFundido = 0;
        SetCambiado(true);
        PendienteRepintar = 1;

        if (escenario != NumEscenario || !DatosEscenario || !Render) {
            if (Gestor) Gestor->AvisaEscenarioCambiado();
            Escenario* anterior = DatosEscenario;
            DevuelveRender();
            if (anterior && anterior->tipo == Escenario::TIPO_3D && anterior->puedeDescargar &&
                Opciones(&Configuracion::gestionDinamicaVolsComp, &Configuracion::cargaDinamicaMasksVol))
                anterior->LiberaVista();
            DatosEscenario = lista->GetEscenario(escenario);
            Grafico = DatosEscenario && DatosEscenario->vista ? DatosEscenario->vista->GetGrafico() : nullptr;
            if (Grafico) {
                RenderBase = Grafico->CreaRender();
                Render = RenderBase ? RenderBase->GetRender3D() : nullptr;
                if (RenderBase && !Render) DevuelveRender();
            }
        }
        if (DatosEscenario && Grafico && Render) {
            Render->SetEscala(g_Configuracion && g_Configuracion->zoomGuai ? DatosEscenario->zoomBase : 1.0f);
            EscenarioAnterior = NumEscenario;
            NumEscenario = escenario;
            Render->SetTamano(RectCliente.ancho, RectCliente.alto);
            if (DatosEscenario->tipo == Escenario::TIPO_2D) {
                CambiaVista(vista == -1 ? DatosEscenario->camaraDefecto : vista);
            } else {
                const bool hayPuntos = !DatosEscenario->camaras.empty();
                const float g = giro != FLT_MAX ? giro : hayPuntos ? DatosEscenario->camaras[0].angulo : 0.0f;
                const float i = inclinacion != FLT_MAX ? inclinacion
                                : hayPuntos            ? DatosEscenario->camaras[0].inclinacion
                                                       : 40.0f;
                const float origen[2] = {0.0f, 0.0f};
                Render->SetVista(ABinario(g), ABinario(i), origen);
            }
            VistaCambiada = 1;
            Camara->CalculaLimites(NumEscenario);
            Camara->Reinicia();
            Camara->CuentaReinicio = 2;
            const float z = zoom != -1.0f ? zoom : DatosEscenario->zoomBase;
            if (deslizarDesde) {
                Desliza(punto, z, deslizarDesde);
            } else {
                float p[2];
                Proyecta(punto, p);
                Camara->SetPosicionZoom(p, z, false);
            }
        }
        PuntoCamara[0] = PuntoCamara[1] = PuntoCamara[2] = FLT_MAX;
        if (Camara) Camara->TipoGiro = 0;
        Entorno().AvisaEscenario(NumEscenario);
        ActualizaVisibilidadRender();
    }
    if (Gestor) Gestor->ActualizaOyente();
}

void V_Visor::Desliza(const float punto[3], float zoom, const int32_t desde[2])
{
    float p[2];
    Proyecta(punto, p);
    // Where the glide ends: the middle of the drawing area once the camera sits on P within its
    // limits.
    Camara->SetPosicionZoom(p, zoom, false);
    float c[2];
    CentroPlano(c);
    Camara->SetPosicionZoom(p, zoom, true);
    // P is shown at the screen point the entry slides from.
    const float s[2] = {Render->desplazamiento[0] + float(desde[0]) * Render->zoomInverso,
                        Render->desplazamiento[1] + float(desde[1]) * Render->zoomInverso};
    const float t[2] = {2.0f * p[0] - s[0], 2.0f * p[1] - s[1]};
    Camara->SetPosicionZoom(t, zoom, DatosEscenario->tipo != Escenario::TIPO_2D);
    if (Movimiento && !Movimiento->IsSeguimiento()) {
        Movimiento->SetDestino(c);
    } else {
        AcabaMovimiento();
        SeguimientoActivo = 0;
        Camara->TipoGiro = 0;
        Movimiento = Entorno().CreaDeslizamiento(*this, c, 4.0f, 40.0f);
    }
    CuentaFundido = kFundidoDeslizamiento;
}

void V_Visor::CambiaVista(int32_t vista)
{
    if (!Grafico || !DatosEscenario) return;
    AseguraPuntoCamara();
    if (DatosEscenario->tipo == Escenario::TIPO_2D) {
        GEVistaFondo* registro = Grafico->GetVista(vista);
        if (registro && Render) {
            if (vista != Vista &&
                Opciones(&Configuracion::gestionDinamicaVolsComp, &Configuracion::cargaDinamicaMasksVol))
                Grafico->DesactivaVista(Vista);
            Render->SetVistaCamara(registro);
            VistaCambiada = 1;
        }
    } else if (GEVistaModo2* registro = Grafico->GetVistaModo2(vista); registro && Render) {
        Render->SetVistaModo2(vista, registro->rotacion, registro->inclinacion, registro->origen);
    }
    Vista = vista;
    Camara->Reinicia();
    Camara->CuentaReinicio = 2;
    if (Render && PuntoCamara[0] != FLT_MAX) {
        float p[2];
        Proyecta(PuntoCamara, p);
        Camara->SetPosicionZoom(p, Camara->Zoom, false);
    }
    // A level zoom-out whose end zoom the new view cannot take around the point is dropped.
    if (AnimZoomAleja && IsModoNiveles() && DatosEscenario->tipo == Escenario::TIPO_2D && Render &&
        PuntoCamara[0] != FLT_MAX) {
        float p[2];
        Proyecta(PuntoCamara, p);
        if (!Camara->IsZoomLibre(p, AnimZoomAleja->GetZoomFinal())) {
            AnimZoomAleja.reset();
            if (!AnimZoomAcerca) AjustaANivel();
        }
    }
}

void V_Visor::SetEscenarioNumero(int32_t escenario)
{
    ListaEscenarios* lista = Lista();
    Escenario* e = lista ? lista->GetEscenario(escenario) : nullptr;
    if (!e || escenario >= lista->GetNumEscenarios()) return;
    const float punto[3] = {e->posicionDefecto.x, e->posicionDefecto.y, e->posicionDefecto.z};
    SetEscenario(escenario, punto, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    SetCambiado(true);
}

void V_Visor::Refresca()
{
    if (!DatosEscenario || !Render) return;
    float punto[3];
    GetPosicionCamara(punto, true);
    SetEscenario(NumEscenario, punto, Vista, AGrados(Render->inclinacion), AGrados(Render->rotacion), Camara->Zoom,
                 nullptr, true);
}

int32_t V_Visor::GetVista(RegistroVistaVisor& r) const
{
    r.escenario = NumEscenario;
    r.vista = Vista;
    r.inclinacion = Render ? Render->inclinacion : 0;
    r.giro = Render ? Render->rotacion : 0;
    r.zoom = Camara ? Camara->Zoom : 1.0f;
    r.x = Camara ? Camara->X : 0.0f;
    r.y = Camara ? Camara->Y : 0.0f;
    return 28;
}

void V_Visor::SetVistaRegistro(const RegistroVistaVisor& r)
{
    const float origen[3] = {0.0f, 0.0f, 0.0f};
    SetEscenario(r.escenario, origen, r.vista, AGrados(r.inclinacion), AGrados(r.giro), r.zoom, nullptr, false);
    if (Camara && Render) Camara->SetPosicion({r.x, r.y, r.zoom});
}

void V_Visor::ActualizaEscalaRender()
{
    if (Render && DatosEscenario)
        Render->SetEscala(g_Configuracion && g_Configuracion->zoomGuai ? DatosEscenario->zoomBase : 1.0f);
}

// ---- Per frame ----

void V_Visor::InicioFrame()
{
    if (!MoviendoseSostenido) Moviendose = 0;
    // A turn still settling keeps the view drawn as moving; once settled the camera asks for a
    // full redraw.
    if (Camara && Camara->ActualizaGiro()) Moviendose = 1;
    if (CuentaFundido > 0) --CuentaFundido;
    if (Camara && Camara->CuentaReinicio > 0) Camara->Reinicia();
    if (padre && PendienteRepintar && g_Mundo) g_Mundo->PideRefrescoEscenarios(1);
    Actualizado = 1;
    MoviendoseSostenido = 0;
}

void V_Visor::CalculaFlagsRender()
{
    if (!Render) return;
    auto limita = [](int32_t v) { return std::clamp(v, 0, 3); };
    int32_t fondo = Gestor ? limita(Gestor->GetDetalleFondo()) : 0;
    int32_t malla = Gestor ? limita(Gestor->GetModoMalla()) : 0;
    uint32_t flags = 0;
    if (Moviendose) {
        fondo = malla = 0;
        flags |= GERender3D::FLAG_FONDO_VISIBLE;
    }
    flags |= uint32_t(fondo) | (uint32_t(malla) << 2);
    if (MarcaFondo) flags |= GERender3D::FLAG_MODELO_2;
    if (MarcaMalla1) flags |= GERender3D::FLAG_MALLA_1;
    if (MarcaMalla2) flags |= GERender3D::FLAG_MALLA_2;
    if (PendienteRepintar || (Gestor && Gestor->IsForzarRepintado()) || fondo != UltimoDetalleFondo ||
        malla != UltimoModoMalla)
        flags |= GERender3D::FLAG_RECONSTRUIR;
    UltimoDetalleFondo = fondo;
    UltimoModoMalla = malla;
    if (CuentaFundido != 0) flags |= GERender3D::FLAG_MODO_FONDO_4;
    if (!padre) flags |= GERender3D::FLAG_INACTIVO;
    Render->flags = flags;
}

void V_Visor::ActualizaVisibilidadRender()
{
    if (!Render) return;
    if (padre)
        Render->flags &= ~uint32_t(GERender3D::FLAG_INACTIVO);
    else
        Render->flags |= GERender3D::FLAG_INACTIVO;
}

// ---- The window ----

void V_Visor::SetPadre(V_Ventana* nuevo)
{
    V_Ventana::SetPadre(nuevo);
    if (g_Mundo) g_Mundo->PideRefrescoEscenarios(1);
    ArreglaBotones();
    ActualizaVisibilidadRender();
}

int32_t V_Visor::GetCursor() { return Entorno().GetCursor(); }

bool V_Visor::GetRectCliente(GERect& salida) const
{
    salida = RectCliente;
    return true;
}

void V_Visor::SetRectVisor(const GERect& r)
{
    float centro[2] = {0.0f, 0.0f};
    if (Render) CentroPlano(centro);
    RectCliente = {r.x + Borde, r.y + Borde, r.ancho - 2 * Borde, r.alto - 2 * Borde};
    if (Render) Render->SetTamano(RectCliente.ancho, RectCliente.alto);
    V_Ventana::SetRect(r);
    if (Camara) {
        Camara->ActualizaTamano();
        // The point that was under the middle stays there.
        if (Render) Camara->SetPosicionZoom(centro, Camara->Zoom, false);
    }
    ColocaBotonCamara(r);
    ArreglaBotones();
    PuntoCamara[0] = PuntoCamara[1] = PuntoCamara[2] = FLT_MAX;
    if (Camara) Camara->TipoGiro = 0;
}

// ---- Accessors ----

void V_Visor::Proyecta(const float mundo[3], float plano[2]) const
{
    if (Render) {
        Render->GetTransformacion().Proyecta(plano, mundo);
    } else {
        plano[0] = mundo[0];
        plano[1] = mundo[1];
    }
}

void V_Visor::CentroPlano(float salida[2]) const
{
    salida[0] = Render->desplazamiento[0] + float(Render->GetAnchoRender()) * 0.5f * Render->zoomInverso;
    salida[1] = Render->desplazamiento[1] + float(Render->GetAltoRender()) * 0.5f * Render->zoomInverso;
}

const GETransformacion& V_Visor::GetTransformacion() const { return Render->GetTransformacion(); }

void V_Visor::GetEscalaPantalla(float escala[4]) const
{
    escala[0] = Render->desplazamiento[0];
    escala[1] = Render->desplazamiento[1];
    escala[2] = Render->zoom;
    escala[3] = Render->zoomInverso;
}

void V_Visor::GetAnguloGiro(int32_t& salida) const { salida = Render->rotacion; }

void V_Visor::GetAnguloInclinacion(int32_t& salida) const { salida = Render->inclinacion; }

void V_Visor::GetOrigenVista(float salida[2]) const
{
    salida[0] = Render->origen[0];
    salida[1] = Render->origen[1];
}

void V_Visor::GetRectPantalla(GERect& salida) const
{
    salida = Render ? Render->GetRectPantalla() : GERect{0, 0, 0, 0};
}

float V_Visor::GetZoom() const { return Camara ? Camara->Zoom : 1.0f; }

void V_Visor::GetPosicion(float salida[2]) const
{
    salida[0] = Camara ? Camara->X : 0.0f;
    salida[1] = Camara ? Camara->Y : 0.0f;
}

void V_Visor::GetCentro(float salida[2]) const
{
    salida[0] = salida[1] = 0.0f;
    if (!Render || !Camara) return;
    salida[0] = Camara->X + Render->tamanoVisible[0] * 0.5f;
    salida[1] = Camara->Y + Render->tamanoVisible[1] * 0.5f;
}

void V_Visor::GetPosicionCamara(float salida[3], bool recalcular)
{
    salida[0] = salida[1] = salida[2] = 0.0f;
    if (!Camara || !Render) return;
    SueloCamara* suelo = GetSueloMundo();
    // A linked sub-scenario under the middle gives the floor instead of the scenario shown.
    float centro[2];
    CentroPlano(centro);
    const int32_t escenario = EscenarioEnPunto(centro);
    ListaEscenarios* lista = Lista();
    ListaGeometriasEscenario* gs = lista ? lista->GetGeometrias() : nullptr;
    if (escenario != NumEscenario && suelo && gs)
        if (GeometriaEscenario* g = gs->GetGeometria(escenario)) Suelo->geometria = g;
    Camara->GetPuntoCentral(salida, recalcular ? 1 : 0, suelo);
}

const CamaraEscenario* V_Visor::GetPuntosCamara() const
{
    return DatosEscenario && !DatosEscenario->camaras.empty() ? DatosEscenario->camaras.data() : nullptr;
}

int32_t V_Visor::GetNumPuntosCamara() const { return DatosEscenario ? int32_t(DatosEscenario->camaras.size()) : 0; }

bool V_Visor::IsEscenarioGirable() const { return DatosEscenario && DatosEscenario->tipo == Escenario::TIPO_2D; }

bool V_Visor::IsEscenarioLibre() const { return DatosEscenario && DatosEscenario->tipo == Escenario::TIPO_3D; }

bool V_Visor::IsVistaPreparada() const
{
    if (!DatosEscenario) return false;
    if (DatosEscenario->tipo == Escenario::TIPO_3D) return true;
    return (Render && Render->IsPerspectivaLista()) || !VistaCambiada;
}

// ---- The camera's and the world's faces ----

RenderCamara* V_Visor::GetRender() { return Render; }

EscenarioCamara* V_Visor::GetEscenario()
{
    if (!DatosEscenario) return nullptr;
    if (!EscenarioMostrado) EscenarioMostrado = std::make_unique<EscenarioVisor>();
    if (EscenarioMostrado->Get() != DatosEscenario) EscenarioMostrado->Asigna(DatosEscenario, Lista());
    return EscenarioMostrado.get();
}

EscenarioCamara* V_Visor::GetEscenarioMundo(int32_t indice)
{
    ListaEscenarios* lista = Lista();
    Escenario* e = lista ? lista->GetEscenario(indice) : nullptr;
    if (!e) return nullptr;
    if (!EscenarioConsulta) EscenarioConsulta = std::make_unique<EscenarioVisor>();
    if (EscenarioConsulta->Get() != e) EscenarioConsulta->Asigna(e, lista);
    return EscenarioConsulta.get();
}

SueloCamara* V_Visor::GetSueloMundo()
{
    ListaEscenarios* lista = Lista();
    ListaGeometriasEscenario* gs = lista ? lista->GetGeometrias() : nullptr;
    GeometriaEscenario* g = gs && DatosEscenario ? gs->GetGeometria(NumEscenario) : nullptr;
    if (!g) return nullptr;
    if (!Suelo) Suelo = std::make_unique<SueloVisor>();
    Suelo->geometria = g;
    return Suelo.get();
}

bool V_Visor::CambiaAngulos(int32_t giro, int32_t inclinacion)
{
    if (!Render || (Render->rotacion == giro && Render->inclinacion == inclinacion)) return false;
    const float origen[2] = {Render->origen[0], Render->origen[1]};
    return SetVistaAngulos(giro, inclinacion, origen);
}

void V_Visor::GetMapeoPantalla(float origen[2], float* escala) const
{
    origen[0] = Render ? Render->desplazamiento[0] : 0.0f;
    origen[1] = Render ? Render->desplazamiento[1] : 0.0f;
    *escala = Render ? Render->zoomInverso : 1.0f;
}

int32_t V_Visor::GetEscenario() const { return DatosEscenario && Render ? NumEscenario : -1; }

uint32_t V_Visor::GetAnguloGiro() const { return Render ? uint32_t(Render->rotacion) : 0; }

// ---- Buttons ----

void V_Visor::PulsaBoton(int32_t id)
{
    switch (id) {
    case 0:
        AcabaMovimiento();
        SeguimientoActivo = 0;
        if (Gestor) Gestor->HazActivo(*this);
        break;
    case 1:
        if (Gestor) Gestor->CierraDramatico();
        break;
    case 2:
        if (Gestor && Render) {
            float punto[3];
            GetPosicionCamara(punto, true);
            Gestor->MuestraEnActivo(NumEscenario, punto, Vista, AGrados(Render->inclinacion),
                                    AGrados(Render->rotacion));
            Gestor->CierraDramatico();
        }
        break;
    default: break;
    }
}

// ---- Other operations ----

void V_Visor::SetMira(int32_t tipo)
{
    TipoMira = tipo;
    if (Mira) Mira->SetTipo(tipo);
}

void V_Visor::SetCambiado(bool valor)
{
    Cambiado = valor ? 1 : 0;
    if (valor && gestor) gestor->SetTextoAyuda(nullptr, this);
}

bool V_Visor::ConmutaMarcaFondo()
{
    SetMarcaFondo(!MarcaFondo);
    return MarcaFondo != 0;
}

bool V_Visor::ConmutaMarcaMalla1()
{
    SetMarcaMalla1(!MarcaMalla1);
    return MarcaMalla1 != 0;
}

bool V_Visor::ConmutaMarcaMalla2()
{
    SetMarcaMalla2(!MarcaMalla2);
    return MarcaMalla2 != 0;
}

void V_Visor::SetMarcaFondo(bool valor)
{
    MarcaFondo = valor ? 1 : 0;
    PendienteRepintar = 1;
}

void V_Visor::SetMarcaMalla1(bool valor)
{
    MarcaMalla1 = valor ? 1 : 0;
    PendienteRepintar = 1;
}

void V_Visor::SetMarcaMalla2(bool valor)
{
    MarcaMalla2 = valor ? 1 : 0;
    PendienteRepintar = 1;
}

// ---- Developer traces ----

void V_Visor::AnadeMarcador(int32_t traza, int32_t parametro)
{
    if (RecorriendoMarcadores) return;
    Marcadores.push_back({traza, parametro});
    if (CaraTrazasVisor* t = Entorno().GetTrazas()) t->Registra(0);
}

void V_Visor::QuitaMarcadorClave(int32_t traza)
{
    CaraTrazasVisor* t = Entorno().GetTrazas();
    for (size_t i = 0; i < Marcadores.size();) {
        if (Marcadores[i].traza != traza) {
            ++i;
            continue;
        }
        Marcadores.erase(Marcadores.begin() + std::ptrdiff_t(i));
        if (t) t->Desregistra(0);
    }
}

bool V_Visor::TieneMarcador(int32_t traza) const
{
    return std::any_of(Marcadores.begin(), Marcadores.end(), [&](const MarcadorVisor& m) { return m.traza == traza; });
}

void V_Visor::ConmutaMarcador(int32_t traza)
{
    if (TieneMarcador(traza))
        QuitaMarcadorClave(traza);
    else
        AnadeMarcador(traza, 0);
}

void V_Visor::ConmutaBitMarcador(int32_t bit)
{
    CaraTrazasVisor* t = Entorno().GetTrazas();
    if (!Marcadores.empty() && t && t->IsDisponible()) t->ConmutaBit(Marcadores.front().traza, bit);
}

void V_Visor::PintaMarcadores(GELienzo& lienzo)
{
    CaraTrazasVisor* t = Entorno().GetTrazas();
    if (!t) return;
    RecorriendoMarcadores = true;
    for (size_t i = 0; i < Marcadores.size(); ++i) {
        const MarcadorVisor m = Marcadores[i];
        t->Pinta(lienzo, *this, m.traza, m.parametro);
    }
    RecorriendoMarcadores = false;
    if (!Marcadores.empty() && t->IsDisponible()) t->PintaOpciones(lienzo, Marcadores.front().traza);
    t->PintaComun(lienzo, *this);
}
