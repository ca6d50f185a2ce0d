// Loading, release and the views of the scenario view.
#include "EngineGrafico/Escena/GEEscenario3D.h"

#include "EngineGrafico/Efectos/GELuz.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The camera view's extra preparation (its occluders projected) is done.
constexpr uint32_t kVistaPreparada = 0x8;

// Degrees to a binary angle, truncated toward zero.
int32_t ABinario(double grados) { return int32_t(int64_t(grados * 11930464.711111112)); }

}  // namespace

void GEVistaModo2::SetVista(int32_t rotacionVista, int32_t inclinacionVista, const float origenVista[2])
{
    rotacion = rotacionVista;
    inclinacion = inclinacionVista;
    origen[0] = origenVista[0];
    origen[1] = origenVista[1];
    reconstruir = 1;
}

int32_t GEVistaModo2::Reconstruye(const GERect& rect, float escala, bool completo)
{
    if (escenario == nullptr) return 1;
    GETransformacion t;
    t.InicializaPunto(rotacion, inclinacion, origen);
    const int32_t r = escenario->PintaFondo3D(t, rect, completo, capa, escala, escala != 0.0f ? 1.0f / escala : 0.0f);
    reconstruir = 0;
    return r;
}

GEEscenario3D::GEEscenario3D() = default;

GEEscenario3D::~GEEscenario3D()
{
    LiberaContenido();
    estado = TIPO_NINGUNO;
    BorraObjetosDe(objetosLuces);
    fondo3D.Libera();
    fondo3DCargado = false;
}

void GEEscenario3D::Reinicia()
{
    Libera();
    filtroColor = nullptr;
    colorFondo = 0;
    clima = nullptr;
    nieve = lluvia = 0;
    deformacionAgua = 0;
    tiempoAgua = 0.0f;
    sustitutaActiva = 0;
    nombre.clear();
    coloresNoche.clear();
    padre = nullptr;
}

int32_t GEEscenario3D::Carga(const char* camaras, int32_t numeroEscenario, const char* nombreEscenario,
                             const char* paletaNoche, const char* datos, GEGestorCargaBase* cargadorMision,
                             bool mascaras)
{
    Reinicia();
    numero = numeroEscenario;
    if (nombreEscenario != nullptr) nombre = nombreEscenario;
    CargaPaletaNoche(paletaNoche);
    marcasIniciadas = marcas.Inicia() == 0;
    int32_t r = vistasCamara.camaras.Carga(&vistasCamara, camaras, nombreEscenario, datos);
    if (r == 0) r = vistasCamara.camaras.PreparaVistas();
    cargador = cargadorMision;
    if (r != 0) {
        if (marcasIniciadas) marcas.Libera();
        marcasIniciadas = false;
        vistasCamara.Libera();
        return r;
    }
    numVistas = uint32_t(vistasCamara.GetNumVistas());
    ordenado = vistasCamara.camaras.GetOrdenado();
    auto progreso = [this](int32_t p) {
        if (servicios.muestraProgreso != nullptr) servicios.muestraProgreso(p);
    };
    progreso(int32_t(100 / (numVistas + 1)));
    estado = TIPO_VISTAS | CARGADO;
    const bool sinPrecarga = servicios.opcionLinea != nullptr && servicios.opcionLinea("NoPreloadCam");
    if (!sinPrecarga) {
        for (uint32_t v = 0; v < numVistas; ++v) {
            vistasCamara.camaras.PrecargaVista(int32_t(v), mascaras);
            vistasCamara.datos.AplicaVista(int32_t(v));
            progreso(int32_t((int64_t(v) * 100 + 200) / (int64_t(numVistas) + 1)));
        }
    }
    return 0;
}

int32_t GEEscenario3D::CargaModo2(int32_t numeroEscenario, int32_t numVistasModo2)
{
    Reinicia();
    numero = numeroEscenario;
    cargador = nullptr;
    const int32_t r = marcas.Inicia();
    if (r != 0) {
        numVistas = 0;
        return r;
    }
    marcasIniciadas = true;
    if (numVistasModo2 < 0 || numVistasModo2 > 64) {
        marcas.Libera();
        marcasIniciadas = false;
        return 1;
    }
    vistasModo2.reset(new (std::nothrow) GEVistaModo2[size_t(numVistasModo2)]);
    if (numVistasModo2 > 0 && !vistasModo2) {
        marcas.Libera();
        marcasIniciadas = false;
        return 1;
    }
    numVistas = uint32_t(numVistasModo2);
    const float origen[2] = {0.0f, 0.0f};
    for (int32_t i = 0; i < numVistasModo2; ++i) {
        GEVistaModo2& v = vistasModo2[size_t(i)];
        v.AsociaFondo(this);
        if (i == 0)
            v.SetVista(0, 1 << 30, origen);
        else
            v.SetVista(ABinario(double(i - 1) * 360.0 / double(numVistasModo2 - 1)), 477218588, origen);
    }
    vistasCamara.LiberaVistas();
    estado = TIPO_MODELO | CARGADO;
    return 0;
}

void GEEscenario3D::Libera()
{
    if (!IsCargado()) return;
    LiberaContenido();
    estado = TIPO_NINGUNO;
}

void GEEscenario3D::LiberaContenido()
{
    nombre.clear();
    coloresNoche.clear();
    filtroColor = nullptr;
    cargador = nullptr;
    clima = nullptr;
    vistasCamara.agua.Libera();
    if (marcasIniciadas) marcas.Libera();
    marcasIniciadas = false;
    vistasCamara.datos.Libera();
    for (CLista<GEObjetoGrafico*>* l : {&objetosTick, &capa0, &capa1, &capa2, &capa3, &capa4}) BorraObjetosDe(*l);
    for (NodoAnillo* n = renders.GetPrimero(); n != renders.GetCabeza(); n = n->siguiente) {
        RenderEscenario* r = CLista<RenderEscenario*>::Valor(n);
        r->Libera();
        delete r;
    }
    renders.Vacia();
    numRenders = 0;
    luces.VaciaLiberando();
    numLuces = 0;
    vistasCamara.LiberaVistas();
    vistasCamara.camaras.LiberaVistas();
    subescenarios.VaciaLiberando();
    if (GetTipo() != TIPO_VISTAS) vistasModo2.reset();
    numVistas = 0;
}

int32_t GEEscenario3D::CargaFondo3D(const char* fichero)
{
    if (fondo3DCargado) return 0;
    if (fondo3D.Carga(fichero, filtroColor, 1.0f) != 0) return 1;
    fondo3DCargado = true;
    return 0;
}

void GEEscenario3D::LiberaFondo3D()
{
    if (numRenders > 0 || !renders.IsVacia()) return;
    fondo3D.Libera();
    fondo3DCargado = false;
}

void GEEscenario3D::ActivaSustituta(bool recarga)
{
    sustitutaActiva = 1;
    vistasCamara.camaras.alternativa = true;
    if (!recarga) return;
    if (!nombre.empty()) {
        const size_t punto = nombre.rfind('.');
        if (punto != std::string::npos) {
            const std::string agua = nombre.substr(0, punto) + "_SUST.H2O";
            const int32_t reloj = vistasCamara.agua.reloj;
            vistasCamara.agua.Carga(agua.c_str());
            vistasCamara.agua.reloj = reloj;
        }
    }
    if (!IsCargado()) return;
    for (int32_t v = 0; v < vistasCamara.GetNumVistas(); ++v) vistasCamara.camaras.CargaImagenVista(v);
}

void GEEscenario3D::CargaPaletaNoche(const char* nombrePaleta)
{
    coloresNoche.clear();
    if (nombrePaleta == nullptr || servicios.buscaPaletaNoche == nullptr) return;
    const GEPaleta* p = servicios.buscaPaletaNoche(servicios.datosPaleta, nombrePaleta);
    if (p == nullptr || p->GetRGB() == nullptr) return;
    const uint8_t* rgb = p->GetRGB();
    for (int32_t i = 0; i < p->GetNumColores(); ++i)
        coloresNoche.push_back(uint16_t(g_FormatoRGB565.Empaqueta(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2])));
}

void GEEscenario3D::SetFiltroColor(const GEFiltroColor* filtro, bool aplica)
{
    filtroColor = filtro;
    if (aplica && vistasCamara.agua.IsCargada()) vistasCamara.agua.SetFiltro(filtro);
}

void GEEscenario3D::SetClima(GEClimaVista* nuevo)
{
    clima = nuevo;
    if (clima == nullptr) return;
    if (clima->GetTipo() == 1) nieve = 1;
    if (clima->GetTipo() == 2) lluvia = 1;
}

GEVistaFondo* GEEscenario3D::GetVista(int32_t i) const
{
    if (!IsCargado() || i < 0 || uint32_t(i) >= numVistas) return nullptr;
    return vistasCamara.GetVista(i);
}

GEVistaModo2* GEEscenario3D::GetVistaModo2(int32_t i) const
{
    if (!IsCargado() || i < 0 || uint32_t(i) >= numVistas || !vistasModo2) return nullptr;
    return &vistasModo2[size_t(i)];
}

int32_t GEEscenario3D::GetIndiceVista(const GEVistaFondo* vista) const
{
    for (int32_t i = 0; IsCargado() && uint32_t(i) < numVistas; ++i)
        if (vista != nullptr && GetVista(i) == vista) return i;
    return -1;
}

int32_t GEEscenario3D::GetIndiceVistaModo2(const GEVistaModo2* vista) const
{
    for (int32_t i = 0; IsCargado() && vistasModo2 && uint32_t(i) < numVistas; ++i)
        if (vista == &vistasModo2[size_t(i)]) return i;
    return -1;
}

int32_t GEEscenario3D::PreparaVista(int32_t i, bool mascaras)
{
    GEVistaFondo* v = vistasCamara.GetVista(i);
    const bool yaColocada = v != nullptr && (v->flags & (GEVistaFondo::COLOCADA | GEVistaFondo::MASCARAS)) ==
                                                (GEVistaFondo::COLOCADA | GEVistaFondo::MASCARAS);
    const int32_t r = vistasCamara.camaras.PrecargaVista(i, mascaras);
    if (r != 0) return r;
    if (!yaColocada && !vistasCamara.datos.AplicaVista(i)) return 1;
    return 0;
}

void GEEscenario3D::ActivaVistas(uint32_t mascara, bool carga, bool libera, bool prepara)
{
    for (int32_t i = 0; i < vistasCamara.GetNumVistas() && i < 32; ++i) {
        GEVistaFondo* v = vistasCamara.GetVista(i);
        if ((mascara >> i) & 1u) {
            if (carga) PreparaVista(i, true);
            if (prepara && (v->flags & kVistaPreparada) == 0) PreparaElementosVista(i);
            v->flags |= kVistaPreparada;
        } else {
            if (carga) {
                vistasCamara.camaras.LiberaMascarasVista(i);
                vistasCamara.camaras.LiberaAguaVista(i);
            }
            if (libera && (v->flags & kVistaPreparada) != 0) {
                v->flags &= ~kVistaPreparada;
                vistasCamara.LiberaElementosVista(i);
            }
        }
    }
}

void GEEscenario3D::DesactivaVista(int32_t i)
{
    GEVistaFondo* v = vistasCamara.GetVista(i);
    if (v == nullptr) return;
    if ((v->flags & kVistaPreparada) != 0) {
        v->flags &= ~kVistaPreparada;
        vistasCamara.LiberaElementosVista(i);
    }
    if ((v->flags & GEVistaFondo::MASCARAS) != 0) {
        vistasCamara.camaras.LiberaMascarasVista(i);
        vistasCamara.camaras.LiberaAguaVista(i);
    }
}

void GEEscenario3D::PreparaElementosVista(int32_t i) { vistasCamara.PreparaElementosVista(i); }

void GEEscenario3D::InvalidaVistas()
{
    if (GetTipo() != TIPO_MODELO) return;
    for (uint32_t i = 0; vistasModo2 && i < numVistas; ++i) vistasModo2[i].reconstruir = 1;
    for (NodoAnillo* n = renders.GetPrimero(); n != renders.GetCabeza(); n = n->siguiente)
        CLista<RenderEscenario*>::Valor(n)->MarcaFondoSucio();
}

int32_t GEEscenario3D::PintaFondo3D(const GETransformacion& t, const GERect& rect, bool completo, GECapaFondo& capa,
                                    float escala, float inversaEscala)
{
    if (GetTipo() != TIPO_MODELO || !fondo3DCargado) return int32_t(GetTipo());
    return fondo3D.Pinta(t, capa, rect, filtroColor != nullptr, completo, escala, inversaEscala, colorFondo);
}

void GEEscenario3D::SetDerivaAgua(int32_t vista, const char* nombreSuperficie, float x, float y)
{
    if (IsCargado() && nombreSuperficie != nullptr) vistasCamara.agua.SetDeriva(vista, nombreSuperficie, x, y);
}

void GEEscenario3D::AvisaCambioBloque(int32_t a, int32_t b, int32_t columna, int32_t fila)
{
    for (NodoAnillo* n = renders.GetPrimero(); n != renders.GetCabeza(); n = n->siguiente)
        CLista<RenderEscenario*>::Valor(n)->AvisaCambioBloque(a, b, columna, fila);
}
