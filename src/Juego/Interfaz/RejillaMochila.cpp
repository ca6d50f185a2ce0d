#include "Juego/Interfaz/RejillaMochila.h"

#include <algorithm>
#include <cstring>

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Interfaz/CaraAnimada.h"
#include "Juego/Interfaz/ColaAnimacionesGrafico.h"
#include "Juego/Interfaz/TablaCaras.h"
#include "Juego/Interfaz/VentanaExamen.h"
#include "data/TablaTextos.h"
#include "utils/DibujoVentanas.h"
#include "utils/GestorVentanas.h"

namespace {

constexpr int32_t kOpacidadPlena = 32;
// The behaviour kind whose carrier's name is its help text, not its identity's.
constexpr int32_t kTipoSinNombreIdentidad = 28;
constexpr int32_t kLargoGrafico = 32, kLargoEstado = 128;

// Every record of the backpack, in list order.
template <class F>
void ParaCadaCelda(Mochila& mochila, F f)
{
    CIteradorLista<CeldaMochila*> it;
    for (it.Inicia(&mochila.GetCeldas(), true); !it.IsFinal(); it.Avanza())
        if (CeldaMochila* celda = it.Actual()) f(celda);
}

const char* TextoTabla(const char* codigo)
{
    return g_TablaTextos != nullptr ? g_TablaTextos->GetTextoNombre(codigo) : codigo;
}

}  // namespace

void GetHuellaObjeto(const Bicho* objeto, int32_t& columnas, int32_t& filas)
{
    const DimCuadricula* dim = objeto != nullptr ? objeto->GetDimCuadricula() : nullptr;
    columnas = dim != nullptr && dim->ancho > 0 ? dim->ancho : 1;
    filas = dim != nullptr && dim->alto > 0 ? dim->alto : 1;
}

bool IsRegistroDe(Mochila* mochila, const CeldaMochila* celda)
{
    if (mochila == nullptr || celda == nullptr) return false;
    bool esta = false;
    ParaCadaCelda(*mochila, [&](CeldaMochila* c) { esta = esta || c == celda; });
    return esta;
}

// ---- The grid window ---------------------------------------------------------------------------

V_VentanaCuadricula::V_VentanaCuadricula(GEConjuntoLibrerias* librerias, GEFuente* fuenteNombre, GEFuente* fuenteEstado)
    : librerias(librerias), fuenteNombre(fuenteNombre), fuenteEstado(fuenteEstado)
{}

V_VentanaCuadricula::~V_VentanaCuadricula() = default;

GEImagen* V_VentanaCuadricula::Busca(const char* nombre) const
{
    return librerias != nullptr && nombre != nullptr ? librerias->BuscaImagen(nombre) : nullptr;
}

int32_t V_VentanaCuadricula::Crea(int32_t idVentana, Mochila* nueva, VentanaExaminar* nuevoDueno, int32_t x, int32_t y)
{
    const int32_t error = V_Ventana::Crea(idVentana, nullptr, nullptr);
    if (error != 0) {
        Destruye();
        return error;
    }
    mochila = nueva;
    dueno = nuevoDueno;
    const int32_t grafico = mochila != nullptr ? mochila->GetGrafico() : GRAFICO_MOCHILA_NINGUNO;
    imagenRejilla = Busca(GetNombreGraficoCuadricula(grafico));
    imagenArma = Busca(GetGraficoCasillaArma(grafico));
    if (imagenRejilla != nullptr) SetRect(GERect{x, y, imagenRejilla->GetAncho(), imagenRejilla->GetAlto()});
    candidato = CeldaMochila{};
    arrastrada = seleccion = nullptr;
    pendiente = nullptr;
    return 0;
}

void V_VentanaCuadricula::Destruye()
{
    candidato = CeldaMochila{};
    arrastrada = seleccion = nullptr;
    V_Ventana::Destruye();
}

bool V_VentanaCuadricula::CeldaEnPunto(int32_t x, int32_t y, int32_t& columna, int32_t& fila) const
{
    rejilla::PuntoACelda(x - rect.x, y - rect.y, columna, fila);
    if (mochila == nullptr || x - rect.x < 0 || y - rect.y < 0) return false;
    return columna >= 0 && fila >= 0 && columna < mochila->GetColumnas() && fila < mochila->GetFilas();
}

void V_VentanaCuadricula::PuntoDeCelda(const CeldaMochila& celda, int32_t punto[2]) const
{
    punto[0] = rect.x + rejilla::CeldaAPixelX(celda.columna);
    punto[1] = rect.y + rejilla::CeldaAPixelY(celda.fila);
}

GERect V_VentanaCuadricula::GetRectRejilla() const
{
    const int32_t columnas = mochila != nullptr ? mochila->GetColumnas() : 0;
    const int32_t filas = mochila != nullptr ? mochila->GetFilas() : 0;
    return GERect{rect.x + rejilla::MARGEN_X, rect.y + rejilla::MARGEN_Y, rejilla::CELDA * columnas,
                  rejilla::CELDA * filas};
}

void V_VentanaCuadricula::IniciaArrastre(CeldaMochila* celda, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    arrastrada = celda;
    arrastreX = x;
    arrastreY = y;
    agarreX = dx;
    agarreY = dy;
}

void V_VentanaCuadricula::TerminaArrastre() { arrastrada = nullptr; }

void V_VentanaCuadricula::MueveArrastre(int32_t x, int32_t y)
{
    arrastreX = x - agarreX;
    arrastreY = y - agarreY;
}

void V_VentanaCuadricula::SetCandidato(const CeldaMochila* celda, int32_t x, int32_t y)
{
    if (celda == nullptr) {
        candidato.objeto = nullptr;
        return;
    }
    candidato = *celda;
    candidatoX = x;
    candidatoY = y;
}

void V_VentanaCuadricula::SetSeleccion(CeldaMochila* celda, int32_t x, int32_t y)
{
    seleccion = celda;
    seleccionX = x;
    seleccionY = y;
}

void V_VentanaCuadricula::QuitaSeleccion() { seleccion = nullptr; }

void V_VentanaCuadricula::ColocaEnCelda(int32_t columna, int32_t fila)
{
    seleccionX = rect.x + rejilla::CeldaAPixelX(columna);
    seleccionY = rect.y + rejilla::CeldaAPixelY(fila);
    if (arrastrada != nullptr) {
        arrastreX = seleccionX;
        arrastreY = seleccionY;
    } else if (candidato.objeto != nullptr) {
        candidatoX = seleccionX;
        candidatoY = seleccionY;
    }
}

void V_VentanaCuadricula::ColorResalte(DecisionSoltar decision, uint8_t rgb[3])
{
    static constexpr uint8_t kColores[4][3] = {{0, 0, 0}, {42, 58, 143}, {28, 58, 52}, {255, 0, 0}};
    const auto& c = kColores[static_cast<int32_t>(decision)];
    std::copy(c, c + 3, rgb);
}

bool V_VentanaCuadricula::IsResalteVisible(int32_t x, int32_t y, int32_t columnas, int32_t filas) const
{
    const GERect area = GetRectRejilla();
    const int32_t ax = x + rejilla::CELDA / 2, ay = y + rejilla::CELDA / 2;
    const int32_t ux = ax + rejilla::CELDA * (columnas - 1), uy = ay + rejilla::CELDA * (filas - 1);
    return PuntoEnRect(area, ax, ay) && PuntoEnRect(area, ux, uy);
}

void V_VentanaCuadricula::PintaResalte(GELienzo& lienzo)
{
    const CeldaMochila* celda = arrastrada != nullptr ? arrastrada : (candidato.objeto ? &candidato : nullptr);
    if (celda == nullptr || dueno == nullptr) return;
    const int32_t x = arrastrada != nullptr ? arrastreX : candidatoX;
    const int32_t y = arrastrada != nullptr ? arrastreY : candidatoY;
    int32_t columnas = 1, filas = 1;
    GetHuellaObjeto(celda->objeto, columnas, filas);
    if (!IsResalteVisible(x, y, columnas, filas)) return;
    uint8_t rgb[3];
    ColorResalte(dueno->DecideSoltar(x, y), rgb);
    const uint32_t color = lienzo.GetColor(rgb[0], rgb[1], rgb[2]);
    int32_t c0 = 0, f0 = 0;
    rejilla::PuntoACelda(x + rejilla::CELDA / 2 - rect.x, y + rejilla::CELDA / 2 - rect.y, c0, f0);
    for (int32_t f = 0; f < filas; ++f)
        for (int32_t c = 0; c < columnas; ++c)
            lienzo.RellenaRect(GERect{rect.x + rejilla::CeldaAPixelX(c0 + c), rect.y + rejilla::CeldaAPixelY(f0 + f),
                                      rejilla::CELDA, rejilla::CELDA},
                               color, rejilla::MODO_MEZCLA);
}

void V_VentanaCuadricula::PintaMarcasDocumento(GELienzo& lienzo, const GEConjuntoLibrerias* librerias,
                                               const Bicho* objeto, int32_t x, int32_t y)
{
    if (librerias == nullptr || objeto == nullptr) return;
    const uint32_t bits = static_cast<uint32_t>(GetPalabraObjeto(objeto, 0)) & 0xFFu;
    static constexpr struct {
        uint32_t bit;
        const char* nombre;
    } kMarcas[] = {{0x4, "CDOCMAP"}, {0x2, "CDOCREF"}, {0x1, "CCODEBOOK"}};
    for (const auto& m : kMarcas)
        if ((bits & m.bit) != 0)
            if (GEImagen* imagen = librerias->BuscaImagen(m.nombre))
                PintaImagenVentana(lienzo, imagen, x, y, 0, rejilla::MODO_SOLIDO, kOpacidadPlena);
}

void V_VentanaCuadricula::Pinta(GELienzo& lienzo)
{
    if (imagenRejilla == nullptr) return;
    PintaImagenVentana(lienzo, imagenRejilla, rect.x, rect.y, 0, rejilla::MODO_SOLIDO, kOpacidadPlena);
    if (imagenArma != nullptr)
        PintaImagenVentana(lienzo, imagenArma, rect.x + rejilla::MARGEN_X, rect.y + rejilla::MARGEN_Y, 0,
                           rejilla::MODO_SOLIDO, kOpacidadPlena);
    Bicho* portador = GetPortador();
    if (portador != nullptr && fuenteNombre != nullptr && fuenteNombre->IsCargada()) {
        const char* nombre = nullptr;
        if (portador->GetTipoCompor() != kTipoSinNombreIdentidad && GetIdentidadBicho(portador) != 0 &&
            g_TablaTextos != nullptr) {
            int32_t falta = 0;
            nombre = g_TablaTextos->GetTexto(GetTextoAyudaAliado(portador), &falta);
            if (falta != 0) nombre = nullptr;
        }
        if (nombre == nullptr) nombre = portador->GetTextoAyuda();
        if (nombre != nullptr) {
            const int32_t ancho = fuenteNombre->GetAnchoTexto(nombre);
            lienzo.PintaTexto(fuenteNombre, rect.x + (imagenRejilla->GetAncho() - ancho) / 2,
                              rect.y + static_cast<int32_t>(fuenteNombre->altoLinea) - 7,
                              lienzo.GetColor(255, 255, 255), nombre, 0);
        }
    }
    const bool red = dueno != nullptr && dueno->IsRedParaDibujo();
    // Unusable items, greyed cell by cell.
    if (mochila != nullptr) {
        GEImagen* gris = Busca("CellCuadGrid");
        ParaCadaCelda(*mochila, [&](CeldaMochila* celda) {
            if (celda == arrastrada || celda->objeto == nullptr || celda->objeto->IsSustraible() || !gris) return;
            int32_t columnas = 1, filas = 1;
            GetHuellaObjeto(celda->objeto, columnas, filas);
            for (int32_t f = 0; f < filas; ++f)
                for (int32_t c = 0; c < columnas; ++c)
                    PintaImagenVentana(lienzo, gris, rect.x + rejilla::CeldaAPixelX(celda->columna + c),
                                       rect.y + rejilla::CeldaAPixelY(celda->fila + f), 0, rejilla::MODO_MEZCLA,
                                       kOpacidadPlena);
        });
    }
    if (arrastrada != nullptr || candidato.objeto != nullptr) PintaResalte(lienzo);
    if (seleccion != nullptr && !IsRegistroDe(mochila, seleccion)) seleccion = nullptr;
    if (seleccion != nullptr && seleccion->objeto != nullptr) {
        int32_t columnas = 1, filas = 1;
        GetHuellaObjeto(seleccion->objeto, columnas, filas);
        const int32_t dx = rejilla::CELDA * columnas - rejilla::CELDA, dy = rejilla::CELDA * filas - rejilla::CELDA;
        const struct {
            const char* nombre;
            int32_t x, y;
        } esquinas[] = {{"EsqSupI", 0, 0}, {"EsqSupD", dx, 0}, {"EsqInfI", 0, dy}, {"EsqInfD", dx, dy}};
        for (const auto& e : esquinas)
            if (GEImagen* imagen = Busca(e.nombre))
                PintaImagenVentana(lienzo, imagen, seleccionX + e.x, seleccionY + e.y, 0, rejilla::MODO_SOLIDO,
                                   kOpacidadPlena);
    }
    if (mochila != nullptr) {
        ParaCadaCelda(*mochila, [&](CeldaMochila* celda) {
            Bicho* objeto = celda->objeto;
            if (objeto == nullptr || objeto == pendiente || (dueno != nullptr && objeto == dueno->GetObjetoLocal()))
                return;
            const int32_t x = rect.x + rejilla::CeldaAPixelX(celda->columna);
            const int32_t y = rect.y + rejilla::CeldaAPixelY(celda->fila);
            char grafico[kLargoGrafico] = {};
            if (celda == arrastrada || objeto->GetMarcaEntradaEnPortador()) {
                // A single-player game shows the item only where it is carried.
                if (red && objeto->GetNombreGraficoObjeto(grafico, kLargoGrafico))
                    PintaImagenVentana(lienzo, Busca(grafico), x, y, 0, rejilla::MODO_MEZCLA, kOpacidadPlena);
                return;
            }
            if (objeto->GetTipoCompor() == OBJ_DOCUMENTOS) {
                PintaMarcasDocumento(lienzo, librerias, objeto, x, y);
                return;
            }
            if (objeto->GetNombreGraficoObjeto(grafico, kLargoGrafico))
                PintaImagenVentana(lienzo, Busca(grafico), x, y, 0, rejilla::MODO_SOLIDO, kOpacidadPlena);
            char estado[kLargoEstado] = {};
            if (fuenteEstado != nullptr && fuenteEstado->IsCargada() && objeto->GetTextoEstado(estado, kLargoEstado) &&
                estado[0] != '\0') {
                int32_t columnas = 1, filas = 1;
                GetHuellaObjeto(objeto, columnas, filas);
                lienzo.PintaTexto(fuenteEstado, x + rejilla::CELDA * columnas - fuenteEstado->GetAnchoTexto(estado) - 4,
                                  y + rejilla::CELDA * filas - 7, lienzo.GetColor(255, 255, 255), estado, 0);
            }
        });
    }
    V_Ventana::Pinta(lienzo);
}

void V_VentanaCuadricula::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    (void)contexto;
    if (dueno == nullptr) return;
    const int32_t x = evento.param1, y = evento.param2;
    int32_t columna = 0, fila = 0;
    rejilla::PuntoACelda(x - rect.x, y - rect.y, columna, fila);
    switch (evento.tipo) {
    case EVT_RATON_MOVIDO:
        if (arrastrada != nullptr) {
            MueveArrastre(x, y);
            dueno->MueveArrastrando(this, x, y);
        } else {
            dueno->MueveSobreCelda(this, columna, fila);
        }
        return;
    case EVT_IZQUIERDO_PULSADO: dueno->PulsaCelda(this, evento, columna, fila); return;
    case EVT_DERECHO_PULSADO:
    case EVT_DERECHO_DOBLE: dueno->PulsaSecundario(this, evento, columna, fila); return;
    default: return;
    }
}

const char* V_VentanaCuadricula::GetTextoAyuda(int32_t x, int32_t y)
{
    int32_t columna = 0, fila = 0;
    if (CeldaEnPunto(x, y, columna, fila) && mochila != nullptr)
        if (CeldaMochila* celda = mochila->GetCeldaCubriendo(columna, fila, nullptr, nullptr);
            celda != nullptr && celda->objeto != nullptr)
            return celda->objeto->GetTextoAyuda();
    return TextoTabla("VINV");
}

// ---- The mode buttons --------------------------------------------------------------------------

int32_t V_BotonModoExaminar::Crea(int32_t idVentana, const char* normal, const char* pulsada, const char* iluminada,
                                  VentanaExaminar* nuevoDueno, int32_t nuevoTipo, const char* nombreVentana, int32_t x,
                                  int32_t y)
{
    const int32_t error = V_Ventana::Crea(idVentana, nombreVentana, nullptr);
    if (error != 0) return error;
    const char* nombres[3] = {normal, pulsada, iluminada};
    int32_t ancho = 0, alto = 0;
    for (int32_t i = 0; i < 3; ++i) {
        imagenes[i] = librerias != nullptr ? librerias->BuscaImagen(nombres[i]) : nullptr;
        if (imagenes[i] != nullptr) {
            ancho = std::max<int32_t>(ancho, imagenes[i]->GetAncho());
            alto = std::max<int32_t>(alto, imagenes[i]->GetAlto());
        }
    }
    SetRect(GERect{x, y, ancho, alto});
    dueno = nuevoDueno;
    tipo = nuevoTipo;
    pulsado = activo = encima = 0;
    return 0;
}

void V_BotonModoExaminar::Pinta(GELienzo& lienzo)
{
    GEImagen* imagen = (pulsado || activo) ? imagenes[1] : (encima ? imagenes[2] : imagenes[0]);
    if (imagen != nullptr) PintaImagenVentana(lienzo, imagen, rect.x, rect.y, 0, rejilla::MODO_SOLIDO, kOpacidadPlena);
    V_Ventana::Pinta(lienzo);
}

void V_BotonModoExaminar::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    (void)contexto;
    switch (evento.tipo) {
    case EVT_IZQUIERDO_PULSADO:
        pulsado = 1;
        if (gestor) gestor->CapturaRaton(this);
        return;
    case EVT_DERECHO_PULSADO:
        if (gestor) gestor->CapturaRaton(this);
        if (dueno) dueno->SueltaBoton();
        return;
    case EVT_IZQUIERDO_SOLTADO:
        if (!pulsado) return;
        if (gestor) gestor->LiberaRaton(this);
        pulsado = 0;
        if (PuntoEnRect(rect, evento.param1, evento.param2) && dueno) dueno->PulsaBoton(tipo);
        return;
    case EVT_DERECHO_SOLTADO:
        if (gestor) gestor->LiberaRaton(this);
        return;
    default: return;
    }
}

const char* V_BotonModoExaminar::GetTextoAyuda(int32_t, int32_t)
{
    static constexpr const char* kTextos[] = {"BIIN", "BIEX", "BISA", "BIUS"};
    return tipo >= 1 && tipo <= 4 ? TextoTabla(kTextos[tipo - 1]) : nullptr;
}

// ---- The portrait buttons ----------------------------------------------------------------------

V_BotonCaraExaminar::V_BotonCaraExaminar(GEConjuntoLibrerias* librerias) : librerias(librerias) {}

V_BotonCaraExaminar::~V_BotonCaraExaminar() = default;

int32_t V_BotonCaraExaminar::Crea(int32_t idVentana, VentanaExaminar* nuevoDueno, Bicho* personaje, int32_t x,
                                  int32_t y, const char* muerto, int32_t dificultad)
{
    const GERect r{x, y, ANCHO, ALTO};
    const int32_t error = V_Ventana::Crea(idVentana, nullptr, &r);
    if (error != 0) return error;
    dueno = nuevoDueno;
    bicho = personaje;
    GEConjuntoLibrerias* libs = librerias;
    cara = std::make_unique<CaraAnimada>([libs](const char* n) { return libs ? libs->BuscaImagen(n) : nullptr; },
                                         [dificultad] { return dificultad; });
    cara->Inicializa(personaje != nullptr ? personaje->GetNombre() : nullptr, muerto, nullptr);
    const int32_t identidad = personaje != nullptr ? GetIdentidadBicho(personaje) : 0;
    cola.reset();
    if (identidad != 0 && identidad != 11) {
        cola = std::make_unique<ColaAnimacionesGrafico>();
        cola->Inicializa(x, y);
        const bool viva = personaje->GetVida() > 0 || dificultad == 0 || identidad == 9;
        if (viva)
            cola->EncolaItem(identidad, GetSecuenciaExpresion(identidad, 1), true, true);
        else
            cola->EncolaItem(identidad, 11, true, true);
    }
    return 0;
}

void V_BotonCaraExaminar::Destruye()
{
    cara.reset();
    cola.reset();
    V_Ventana::Destruye();
}

void V_BotonCaraExaminar::Pinta(GELienzo& lienzo)
{
    if (cara) cara->Pinta(lienzo, rect.x, rect.y, rect.ancho, rect.alto);
    if (cola) {
        cola->SetPosicion(rect.x, rect.y);
        cola->Actualiza(&lienzo);
    }
    V_Ventana::Pinta(lienzo);
}

void V_BotonCaraExaminar::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    (void)contexto;
    switch (evento.tipo) {
    case EVT_IZQUIERDO_PULSADO:
        pulsado = 1;
        if (cara) cara->SetRaton(true, true);
        if (gestor) gestor->CapturaRaton(this);
        return;
    case EVT_DERECHO_PULSADO:
        if (gestor) gestor->CapturaRaton(this);
        if (dueno) dueno->SueltaBoton();
        return;
    case EVT_IZQUIERDO_SOLTADO:
        if (!pulsado) return;
        pulsado = 0;
        if (gestor) gestor->LiberaRaton(this);
        if (PuntoEnRect(rect, evento.param1, evento.param2) && dueno) dueno->EligePareja(bicho);
        return;
    case EVT_DERECHO_SOLTADO:
        if (gestor) gestor->LiberaRaton(this);
        return;
    default: return;
    }
}

void V_BotonCaraExaminar::PierdeCaptura()
{
    if (cara) cara->SetRaton(false, false);
}

void V_BotonCaraExaminar::SetIluminada(bool valor)
{
    iluminada = valor;
    if (cara) cara->SetSeleccionada(valor);
}

// ---- The item rules ----------------------------------------------------------------------------

namespace {
constexpr int32_t kTipoNoUtilizable = 99;
constexpr int32_t kTipoNarcotico = 98;
}  // namespace

bool PuedeNarcotizar(const Bicho* a, const Bicho* b)
{
    if (a == nullptr || b == nullptr) return false;
    auto narcotizable = [](const Bicho* o) {
        const int32_t t = o->GetTipoCompor();
        return t == OBJ_BOTELLA || t == 59 || (t == kTipoNoUtilizable && (GetPalabraObjeto(o, 0) & 0xFF) == 0);
    };
    return (a->GetTipoCompor() == kTipoNarcotico && narcotizable(b)) ||
           (b->GetTipoCompor() == kTipoNarcotico && narcotizable(a));
}
