#include "net/V_VentanaConexion.h"

#include <cstdio>
#include <new>

#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Mision/Perfiles.h"
#include "data/SesionJugador.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "net/ConexionRed.h"
#include "net/MisionesRed.h"
#include "net/PartidaRed.h"
#include "utils/V_Boton.h"
#include "utils/V_Lista.h"
#include "utils/V_VentanaConfirmacion.h"

namespace {

constexpr uint32_t kModoSeleccionadoConexion = 17, kModoNormalConexion = 1;
constexpr size_t kTamFilaConexion = 400;
constexpr int32_t kTeclaRePagConexion = 33, kTeclaAvPagConexion = 34;
constexpr uint32_t kModoSolidoConexion = 1;
constexpr int32_t kOpacidadConexion = 32;
constexpr int32_t kRuedaPasoConexion = 120, kRuedaShiftConexion = 8;
constexpr uint16_t kColorDireccionConexion = 0xFFFF;

// Layout from the design origin.
constexpr int32_t kEmpezarConexion[2] = {234, 442};
constexpr int32_t kListaConexion[4] = {173, 110, 292, 241};
constexpr const char* kImagenesSesiones[V_VentanaSesiones::NUM_BOTONES] = {"JOIN", "CREATE", "REFRESH"};
constexpr int32_t kSitiosSesiones[V_VentanaSesiones::NUM_BOTONES][2] = {{236, 444}, {301, 361}, {460, 362}};
constexpr int32_t kListaSesiones[4] = {0, 110, 560, 241};
constexpr int32_t kEmpezarMisionesRed[2] = {230, 425};
constexpr int32_t kListaMisionesRed[4] = {15, 110, 560, 241};

const char* TextoConexion(const char* id)
{
    const char* texto = g_TablaTextos ? g_TablaTextos->GetTextoNombre(id) : nullptr;
    return texto ? texto : id;
}

ProgresoCampana* ProgresoActivoRed()
{
    return g_Perfiles && g_SesionJugador ? g_Perfiles->BuscaProgreso(g_SesionJugador->GetPerfil()) : nullptr;
}

V_Lista* CreaListaRed(V_Ventana& ventana, const FuenteVentana& fuente)
{
    auto* lista = new (std::nothrow) V_Lista;
    if (!lista) return nullptr;
    lista->Crea(fuente.GetAltoLinea(), nullptr);
    ventana.AnadeHijo(lista);
    return lista;
}

void BorraListaRed(V_Ventana& ventana, V_Lista*& lista)
{
    if (!lista) return;
    ventana.QuitaHijo(lista);
    delete lista;
    lista = nullptr;
}

V_Boton* CreaBotonRed(V_Ventana& ventana)
{
    auto* boton = new (std::nothrow) V_Boton;
    if (!boton) return nullptr;
    boton->Crea(false, false);
    ventana.AnadeHijo(boton);
    return boton;
}

bool IsPulsado(int32_t comando) { return comando == V_Boton::COMANDO_IZQUIERDO; }

}  // namespace

// ---- What the windows share ----------------------------------------------------------------------

int32_t V_VentanaRed::CreaRed(PantallaFrontal* pantalla, BuscaRedVentanas nuevaBusca, int32_t tipo, const char* titulo,
                              const GERect& r)
{
    confirmacion = nullptr;
    frontal = nullptr;
    busca = nuevaBusca;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    VaciaElementos();
    frontal = pantalla;
    fuenteLista.SetFuente(pantalla ? pantalla->GetFuente(PantallaFrontal::FUENTE_12_COLOR) : nullptr);
    confirmacion = new (std::nothrow) V_VentanaConfirmacion;
    if (!confirmacion) return 1;
    if (confirmacion->Crea("ERROR", nullptr) != 0) {
        delete confirmacion;
        confirmacion = nullptr;
        return 1;
    }
    AnadeHijo(confirmacion);
    return 0;
}

void V_VentanaRed::Aviso(const char* id, V_Ventana* emisor)
{
    ultimoAviso = id;
    PideConfirmacion(V_VentanaConfirmacion::TIPO_OK, TablaTextos::Identificador(id), emisor, V_Boton::COMANDO_IZQUIERDO,
                     1);
    avisoAbierto = true;
}

void V_VentanaRed::CierraAviso(V_Ventana* emisor)
{
    if (PideConfirmacion(V_VentanaConfirmacion::TIPO_OK, 0, emisor, V_Boton::COMANDO_IZQUIERDO, 1) != 1)
        avisoAbierto = false;
}

std::string V_VentanaRed::GetNombreJugador() const
{
    const PartidaRed* partida = Red().partida;
    if (partida && partida->IsDesdeLineaComandos()) return partida->GetNombreLineaComandos();
    const ProgresoCampana* perfil = ProgresoActivoRed();
    return perfil && perfil->GetNombre() ? perfil->GetNombre() : "";
}

bool V_VentanaRed::IsDesdeLineaComandos() const
{
    const PartidaRed* partida = Red().partida;
    return partida && partida->IsDesdeLineaComandos();
}

// ---- Rows ------------------------------------------------------------------------------------------

int32_t V_ElementoProveedor::Crea(const FuenteVentana* nuevaFuente, const char* texto, bool esDisponible)
{
    Inicia();
    fuente = nuevaFuente;
    nombre = texto ? texto : "";
    disponible = esDisponible;
    return 0;
}

void V_ElementoProveedor::Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool)
{
    if (!fuente) return;
    char fila[kTamFilaConexion];
    std::snprintf(fila, sizeof fila, "%s %s %s", seleccionado ? "\t999" : "\t666", nombre.c_str(),
                  disponible ? " " : TextoConexion("NODI"));
    fuente->PintaTexto(lienzo, x, y + fuente->GetDesplazamientoComun(), fila, 0,
                       seleccionado ? kModoSeleccionadoConexion : kModoNormalConexion);
}

int32_t V_ElementoSesion::Crea(const FuenteVentana* nuevaFuente, const char* nombreMision, const char* nombreSesion,
                               const char* texto, int32_t numJugadores, bool esUnible)
{
    Inicia();
    fuente = nuevaFuente;
    mision = nombreMision ? nombreMision : "";
    sesion = nombreSesion ? nombreSesion : "";
    tipo = texto ? texto : "";
    jugadores = numJugadores;
    unible = esUnible;
    conocida = true;
    return 0;
}

void V_ElementoSesion::Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool)
{
    if (!fuente) return;
    char fila[kTamFilaConexion];
    std::snprintf(fila, sizeof fila, "%s %s %s %4d", seleccionado ? "\t999" : "\t666", mision.c_str(), sesion.c_str(),
                  jugadores);
    fuente->PintaTexto(lienzo, x + X_TEXTO, y + fuente->GetDesplazamientoComun(), fila, 0,
                       seleccionado ? kModoSeleccionadoConexion : kModoNormalConexion);
}

int32_t V_ElementoMisionRed::Crea(const FuenteVentana* nuevaFuente, const char* texto, int32_t nuevoIndice)
{
    Inicia();
    fuente = nuevaFuente;
    nombre = texto ? texto : "";
    indice = nuevoIndice;
    return 0;
}

void V_ElementoMisionRed::Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool)
{
    if (!fuente) return;
    char fila[kTamFilaConexion];
    std::snprintf(fila, sizeof fila, "%s %s", seleccionado ? "\t999" : "\t666", nombre.c_str());
    fuente->PintaTexto(lienzo, x, y + fuente->GetDesplazamientoComun(), fila, 0,
                       seleccionado ? kModoSeleccionadoConexion : kModoNormalConexion);
}

// ---- Connection ------------------------------------------------------------------------------------

V_VentanaConexion::V_VentanaConexion() = default;
V_VentanaConexion::~V_VentanaConexion() = default;

int32_t V_VentanaConexion::Crea(PantallaFrontal* pantalla, BuscaRedVentanas busca, int32_t tipo, const char* titulo,
                                const GERect& r)
{
    empezar = nullptr;
    lista = nullptr;
    if (CreaRed(pantalla, busca, tipo, titulo, r) != 0) return 1;
    empezar = CreaBotonRed(*this);
    direccion.Inicializa(&fuenteLista, X_DIRECCION, Y_DIRECCION, kMaxDireccion, kAnchoDireccion, " ",
                         kColorDireccionConexion, false);
    return empezar ? 0 : 1;
}

void V_VentanaConexion::Muestra()
{
    lista = CreaListaRed(*this, fuenteLista);
    if (frontal) frontal->CargaLibreria(kLibreria, kFondo);
    if (empezar) empezar->SetImagen(frontal ? frontal->GetGraficoLibreria("START") : nullptr);
    libreria = std::make_unique<GELibreriaGrafica>();
    if (libreria->Carga(kLibreria) != 0)
        libreria.reset();
    else
        libreria->CalculaPaletas(g_FormatoRGB565);
    SetRect(GetRectPantalla());
    lineaActiva = nullptr;
    ultimoSeleccionado = -2;
    const ConexionRed* conexion = Red().conexion;
    for (int32_t i = 0; lista && conexion && i < conexion->GetNumProveedores(); ++i) {
        auto* fila = new (std::nothrow) V_ElementoProveedor;
        if (!fila) continue;
        // The provider's name comes already in the player's language.
        fila->Crea(&fuenteLista, conexion->GetNombreProveedor(i), conexion->IsProveedorDisponible(i));
        lista->AnadeElemento(fila);
    }
}

void V_VentanaConexion::Oculta()
{
    if (empezar) empezar->SetImagen(nullptr);
    BorraListaRed(*this, lista);
    libreria.reset();
    lineaActiva = nullptr;
}

void V_VentanaConexion::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    if (empezar) empezar->SetPosicion(origen[0] + kEmpezarConexion[0], origen[1] + kEmpezarConexion[1]);
    if (lista)
        lista->SetRect(
            {origen[0] + kListaConexion[0], origen[1] + kListaConexion[1], kListaConexion[2], kListaConexion[3]});
}

int32_t V_VentanaConexion::GetTipoSeleccionado() const
{
    const ConexionRed* conexion = Red().conexion;
    if (!lista || !conexion || lista->GetIndiceSeleccionado() < 0) return -1;
    return conexion->GetTipoProveedor(lista->GetIndiceSeleccionado());
}

void V_VentanaConexion::Actualiza()
{
    const int32_t seleccionado = lista ? lista->GetIndiceSeleccionado() : -1;
    if (seleccionado != ultimoSeleccionado) {
        ultimoSeleccionado = seleccionado;
        lineaActiva = GetTipoSeleccionado() == ConexionRed::PROVEEDOR_TCPIP_REMOTO ? &direccion : nullptr;
    }
    V_Ventana::Actualiza();
}

void V_VentanaConexion::Pinta(GELienzo& lienzo)
{
    GEImagen* etiqueta = libreria ? libreria->BuscaImagen(kEtiquetaDireccion) : nullptr;
    if (GetTipoSeleccionado() == ConexionRed::PROVEEDOR_TCPIP_REMOTO && etiqueta) {
        lienzo.PintaImagen(X_ETIQUETA, Y_ETIQUETA, etiqueta, 0, nullptr, kModoSolidoConexion, kOpacidadConexion);
        direccion.Pinta(lienzo);
    }
    V_Ventana::Pinta(lienzo);
    if (PartidaRed* partida = Red().partida) partida->PintaAvisos(lienzo);
}

void V_VentanaConexion::Conecta()
{
    PartidaRed* partida = Red().partida;
    const int32_t tipo = GetTipoSeleccionado();
    if (!partida || tipo < 0) return;
    std::string texto;
    if (tipo == ConexionRed::PROVEEDOR_TCPIP_REMOTO) {
        texto = direccion.GetTexto();
        if (!PartidaRed::IsNombreValido(texto.c_str())) {
            Aviso("IPIN", empezar);
            return;
        }
    }
    if (partida->Conecta(lista->GetIndiceSeleccionado(),
                         tipo == ConexionRed::PROVEEDOR_IPX ? nullptr : texto.c_str()) != 0) {
        Aviso("ECON", empezar);
        return;
    }
    if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_SESIONES);
}

void V_VentanaConexion::Vuelve()
{
    if (ConexionRed* conexion = Red().conexion) conexion->Cierra();
    if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_JUGADORES_RED);
}

void V_VentanaConexion::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    const bool doble = emisor == lista && comando == V_Lista::COMANDO_DOBLE;
    if (!doble && !(emisor == empezar && IsPulsado(comando))) return;
    if (avisoAbierto) {
        CierraAviso(empezar);
        return;
    }
    Conecta();
}

bool V_VentanaConexion::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (IsTeclaMenu(evento)) {
        switch (evento.param1) {
        case TECLA_ENTER: Conecta(); return true;
        case TECLA_ESCAPE: Vuelve(); return true;
        case kTeclaRePagConexion:
            if (lista) lista->PaginaArriba();
            return true;
        case kTeclaAvPagConexion:
            if (lista) lista->PaginaAbajo();
            return true;
        case TECLA_ARRIBA:
            if (lista) lista->SeleccionaAnterior();
            return true;
        case TECLA_ABAJO:
            if (lista) lista->SeleccionaSiguiente();
            return true;
        default: break;
        }
    }
    if (!lineaActiva) return false;
    bool tratado = false;
    if (lineaActiva->ProcesaTecla(evento, &tratado) == LineaEdicion::RESULTADO_ESC) lineaActiva = nullptr;
    return true;
}

void V_VentanaConexion::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        Vuelve();
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

// ---- Session list ----------------------------------------------------------------------------------

V_VentanaSesiones::~V_VentanaSesiones() = default;

int32_t V_VentanaSesiones::Crea(PantallaFrontal* pantalla, BuscaRedVentanas busca, int32_t tipo, const char* titulo,
                                const GERect& r)
{
    for (V_Boton*& b : botones) b = nullptr;
    lista = nullptr;
    if (CreaRed(pantalla, busca, tipo, titulo, r) != 0) return 1;
    for (V_Boton*& b : botones)
        if (!(b = CreaBotonRed(*this))) return 1;
    return 0;
}

void V_VentanaSesiones::Muestra()
{
    lista = CreaListaRed(*this, fuenteLista);
    if (frontal) frontal->CargaLibreria(kLibreria, kFondo);
    for (int32_t i = 0; i < NUM_BOTONES; ++i)
        if (botones[i]) botones[i]->SetImagen(frontal ? frontal->GetGraficoLibreria(kImagenesSesiones[i]) : nullptr);
    SetRect(GetRectPantalla());
    if (MisionesRed* misiones = Red().misiones) misiones->ActualizaDisponibles(ProgresoActivoRed());
    Refresca();
}

void V_VentanaSesiones::Oculta()
{
    for (V_Boton* b : botones)
        if (b) b->SetImagen(nullptr);
    BorraListaRed(*this, lista);
}

void V_VentanaSesiones::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    for (int32_t i = 0; i < NUM_BOTONES; ++i)
        if (botones[i]) botones[i]->SetPosicion(origen[0] + kSitiosSesiones[i][0], origen[1] + kSitiosSesiones[i][1]);
    if (lista)
        lista->SetRect(
            {origen[0] + kListaSesiones[0], origen[1] + kListaSesiones[1], kListaSesiones[2], kListaSesiones[3]});
}

void V_VentanaSesiones::Reinicia()
{
    if (PartidaRed* partida = Red().partida) partida->Desconecta();
    if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_CONEXION);
}

void V_VentanaSesiones::Refresca()
{
    const RedVentanas red = Red();
    if (!lista || !red.conexion) return;
    const int32_t recordado = lista->GetIndiceSeleccionado();
    lista->Vacia(true);
    if (red.conexion->BuscaSesiones() != 0) {
        Reinicia();
        return;
    }
    for (int32_t i = 0; i < red.conexion->GetNumSesiones(); ++i) {
        ConexionRed::Sesion sesion;
        if (!red.conexion->GetSesion(sesion, i)) continue;
        const int32_t indiceMision = static_cast<int32_t>(sesion.usuario[0]);
        const MisionRed* mision = red.misiones ? red.misiones->GetMision(indiceMision) : nullptr;
        const char* nombreMision =
            mision ? (mision->titulo.empty() ? mision->mision.c_str() : mision->titulo.c_str()) : "";
        auto* fila = new (std::nothrow) V_ElementoSesion;
        if (!fila) continue;
        fila->Crea(&fuenteLista, nombreMision, sesion.nombre,
                   red.misiones ? red.misiones->GetTipoTexto(indiceMision) : "", sesion.jugadores, sesion.unible);
        lista->AnadeElemento(fila);
    }
    if (lista->GetCuenta() == 0) return;
    lista->Selecciona(recordado >= lista->GetCuenta() ? lista->GetCuenta() - 1 : recordado);
}

void V_VentanaSesiones::Actualiza()
{
    if (cuenta-- <= 1) {
        cuenta = kCuentaRefresco;
        Refresca();
    }
    V_Ventana::Actualiza();
}

void V_VentanaSesiones::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    if (PartidaRed* partida = Red().partida) partida->PintaAvisos(lienzo);
}

void V_VentanaSesiones::Une()
{
    Refresca();
    const RedVentanas red = Red();
    const auto* fila = lista ? static_cast<V_ElementoSesion*>(lista->GetSeleccionado()) : nullptr;
    if (!fila || !red.partida || !red.conexion) return;
    if (!fila->IsUnible()) {
        Aviso("ANJS", botones[UNIRSE]);
        return;
    }
    const int32_t indice = lista->GetIndiceSeleccionado();
    ConexionRed::Sesion sesion;
    if (!red.conexion->GetSesion(sesion, indice) ||
        sesion.usuario[1] != static_cast<uint32_t>(red.partida->GetComprobacion1()) ||
        sesion.usuario[2] != static_cast<uint32_t>(red.partida->GetComprobacion2())) {
        Aviso("VJUI", botones[UNIRSE]);
        return;
    }
    if (red.partida->PonTituloPartida(false, indice, 0, GetNombreJugador().c_str()) != 0) {
        Aviso("ECON", botones[UNIRSE]);
        return;
    }
    const int32_t mision = red.partida->GetMisionRed();
    const MisionRed* datos = red.misiones ? red.misiones->GetMision(mision) : nullptr;
    if (frontal)
        frontal->MuestraVentana(datos && datos->tipo == MisionRed::VERSUS ? PantallaFrontal::VENTANA_PARTIDA_VERSUS
                                                                          : PantallaFrontal::VENTANA_PARTIDA_RED);
}

void V_VentanaSesiones::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    const bool doble = emisor == lista && comando == V_Lista::COMANDO_DOBLE;
    const bool unir = doble || (emisor == botones[UNIRSE] && IsPulsado(comando));
    const bool crear = emisor == botones[CREAR] && IsPulsado(comando);
    if (avisoAbierto && (unir || crear)) {
        CierraAviso(botones[UNIRSE]);
        return;
    }
    if (unir) Une();
    if (crear && frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_MISIONES_RED);
    if (emisor == botones[REFRESCAR] && IsPulsado(comando)) Refresca();
}

bool V_VentanaSesiones::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (evento.tipo == EVT_CARACTER && (evento.param1 == 'C' || evento.param1 == 'c')) {
        if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_MISIONES_RED);
        return true;
    }
    if (!IsTeclaMenu(evento)) return false;
    switch (evento.param1) {
    case TECLA_ENTER: Une(); return true;
    case TECLA_ESCAPE: Reinicia(); return true;
    case kTeclaRePagConexion:
        if (lista) lista->PaginaArriba();
        return true;
    case kTeclaAvPagConexion:
        if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_MISIONES_RED);
        return true;
    case TECLA_ARRIBA:
        if (lista) lista->SeleccionaAnterior();
        return true;
    case TECLA_ABAJO:
        if (lista) lista->SeleccionaSiguiente();
        return true;
    default: return false;
    }
}

void V_VentanaSesiones::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        Reinicia();
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

// ---- Network missions ------------------------------------------------------------------------------

V_MenuMisionesRed::~V_MenuMisionesRed() = default;

int32_t V_MenuMisionesRed::Crea(PantallaFrontal* pantalla, BuscaRedVentanas busca, int32_t tipo, const char* titulo,
                                const GERect& r)
{
    empezar = nullptr;
    lista = nullptr;
    if (CreaRed(pantalla, busca, tipo, titulo, r) != 0) return 1;
    empezar = CreaBotonRed(*this);
    return empezar ? 0 : 1;
}

void V_MenuMisionesRed::Muestra()
{
    lista = CreaListaRed(*this, fuenteLista);
    if (frontal) frontal->CargaLibreria(kLibreria, kFondo);
    if (empezar) empezar->SetImagen(frontal ? frontal->GetGraficoLibreria("start") : nullptr);
    SetRect(GetRectPantalla());
    if (MisionesRed* misiones = Red().misiones) misiones->ActualizaDisponibles(ProgresoActivoRed());
    LlenaLista(MisionRed::COOPERATIVA);
    usada = false;
}

void V_MenuMisionesRed::Oculta()
{
    if (empezar) empezar->SetImagen(nullptr);
    BorraListaRed(*this, lista);
}

void V_MenuMisionesRed::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    if (empezar) empezar->SetPosicion(origen[0] + kEmpezarMisionesRed[0], origen[1] + kEmpezarMisionesRed[1]);
    if (lista)
        lista->SetRect({origen[0] + kListaMisionesRed[0], origen[1] + kListaMisionesRed[1], kListaMisionesRed[2],
                        kListaMisionesRed[3]});
}

void V_MenuMisionesRed::LlenaLista(int32_t tipo)
{
    if (!lista) return;
    lista->Vacia(true);
    const MisionesRed* misiones = Red().misiones;
    for (int32_t i = 0; misiones && i < misiones->GetNumMisiones(); ++i) {
        const MisionRed* mision = misiones->GetMision(i);
        if (!mision || mision->tipo != tipo || !mision->disponible) continue;
        auto* fila = new (std::nothrow) V_ElementoMisionRed;
        if (!fila) continue;
        fila->Crea(&fuenteLista, mision->titulo.empty() ? mision->mision.c_str() : mision->titulo.c_str(), i);
        lista->AnadeElemento(fila);
    }
}

void V_MenuMisionesRed::Elige()
{
    const RedVentanas red = Red();
    const auto* fila = lista ? static_cast<V_ElementoMisionRed*>(lista->GetSeleccionado()) : nullptr;
    if (!fila || !red.partida) return;
    const int32_t i = fila->GetIndice();
    if (red.partida->IsDesdeLineaComandos()) {
        red.partida->PonTituloMision(i, GetNombreJugador().c_str());
        if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_PARTIDA_RED);
        return;
    }
    red.partida->PonTituloPartida(true, 0, i, GetNombreJugador().c_str());
    const MisionRed* mision = red.misiones ? red.misiones->GetMision(i) : nullptr;
    if (frontal)
        frontal->MuestraVentana(mision && mision->tipo == MisionRed::VERSUS ? PantallaFrontal::VENTANA_PARTIDA_VERSUS
                                                                            : PantallaFrontal::VENTANA_PARTIDA_RED);
}

void V_MenuMisionesRed::Vuelve()
{
    if (IsDesdeLineaComandos()) {
        if (frontal) frontal->PideSalida();
        return;
    }
    if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_SESIONES);
}

void V_MenuMisionesRed::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if ((emisor == lista && comando == V_Lista::COMANDO_DOBLE) || (emisor == empezar && IsPulsado(comando))) Elige();
}

bool V_MenuMisionesRed::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaMenu(evento)) return false;
    switch (evento.param1) {
    case TECLA_ENTER: Elige(); return true;
    case TECLA_ESCAPE: Vuelve(); return true;
    case kTeclaRePagConexion:
        if (lista) lista->PaginaArriba();
        break;
    case kTeclaAvPagConexion:
        if (lista) lista->PaginaAbajo();
        break;
    case TECLA_ARRIBA:
        if (lista) lista->SeleccionaAnterior();
        break;
    case TECLA_ABAJO:
        if (lista) lista->SeleccionaSiguiente();
        break;
    default: return false;
    }
    usada = true;
    return true;
}

void V_MenuMisionesRed::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        if (!IsDesdeLineaComandos() && frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_SESIONES);
        return;
    }
    if (evento.tipo == EVT_RUEDA && lista) {
        int32_t n = evento.param3 / kRuedaPasoConexion;
        if (evento.modificadores & MOD_SHIFT) n *= kRuedaShiftConexion;
        if (n < 0 && !usada) n = -kBajadaPrimera;
        for (int32_t i = 0; i < n; ++i) lista->SeleccionaAnterior();
        for (int32_t i = 0; i < -n; ++i) lista->SeleccionaSiguiente();
        usada = true;
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

// ---- Session wait ----------------------------------------------------------------------------------

int32_t V_VentanaEsperaSesion::Crea(PantallaFrontal* pantalla, BuscaRedVentanas busca, int32_t tipo, const char* titulo,
                                    const GERect& r)
{
    return CreaRed(pantalla, busca, tipo, titulo, r);
}

void V_VentanaEsperaSesion::Muestra()
{
    if (frontal) frontal->CargaLibreria(kLibreria, kFondo);
    SetRect(GetRectPantalla());
    if (ConexionRed* conexion = Red().conexion) conexion->BuscaSesiones();
}

void V_VentanaEsperaSesion::Actualiza()
{
    V_Ventana::Actualiza();
    const RedVentanas red = Red();
    if (!red.conexion || !red.partida) return;
    if (cuenta-- <= 1) {
        cuenta = V_VentanaSesiones::kCuentaRefresco;
        red.conexion->BuscaSesiones();
    }
    ConexionRed::Sesion sesion;
    if (red.conexion->GetNumSesiones() == 0 || !red.conexion->GetSesion(sesion, 0)) return;
    if (sesion.usuario[1] != static_cast<uint32_t>(red.partida->GetComprobacion1()) ||
        sesion.usuario[2] != static_cast<uint32_t>(red.partida->GetComprobacion2())) {
        red.partida->ErrorFatal("VJUI");
        return;
    }
    if (red.partida->PonTituloMision(0, GetNombreJugador().c_str()) != 0) return;
    if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_PARTIDA_RED);
}

void V_VentanaEsperaSesion::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    PartidaRed* partida = Red().partida;
    if (!partida) return;
    partida->PonAvisoTemporal("ESPL", 2);
    partida->PintaAvisos(lienzo);
}

bool V_VentanaEsperaSesion::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaMenu(evento) || evento.param1 != TECLA_ESCAPE) return false;
    if (frontal) frontal->PideSalida();
    return true;
}
