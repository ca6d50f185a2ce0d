#include "Juego/Interfaz/ControlTerminal.h"

#include <cstring>

#include "Juego/Interfaz/VentanasElementos.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/Configuracion.h"
#include "data/NodoDatos.h"
#include "data/TablaTextos.h"

// Defined here, where the parts are complete types.
std::unique_ptr<DibujoCara> CreadorPartesCara::CreaDibujoCara(const NodoDatos&, const InfoBoton*) { return nullptr; }
std::unique_ptr<ColaCara> CreadorPartesCara::CreaColaCara() { return nullptr; }
std::unique_ptr<V_GraficoControl> CreadorPartesCara::CreaVentanaLibreta(ControlTerminal&, const NodoDatos&)
{
    return nullptr;
}

const char* EntornoTerminal::GetTexto(int32_t identificador)
{
    return g_TablaTextos != nullptr ? g_TablaTextos->GetTexto(static_cast<uint32_t>(identificador)) : nullptr;
}

const char* EntornoTerminal::GetTemaAyuda(int32_t id) { return GetTemaAyudaElemento(id); }

bool EntornoTerminal::IsCaras3D() { return g_Configuracion != nullptr && g_Configuracion->caras3D; }

ControlTerminal::~ControlTerminal()
{
    ControlTerminal::Libera();
    BorraGrafico();
}

void ControlTerminal::Libera()
{
    if (!valido) return;
    BorraGrafico();
    valido = false;
}

void ControlTerminal::SetGrafico(std::unique_ptr<V_GraficoControl> ventana)
{
    BorraGrafico();
    grafico = ventana.release();
}

// A shown window leaves the root's children (and the manager forgets it) before it goes, so that
// the tree never keeps a window whose element is gone.
void ControlTerminal::BorraGrafico()
{
    V_GraficoControl* ventana = grafico;
    if (ventana == nullptr) return;
    grafico = nullptr;
    if (ventana->GetPadre() != nullptr) ventana->GetPadre()->QuitaHijo(ventana);
    delete ventana;
}

void ControlTerminal::Muestra()
{
    if (grafico == nullptr || grafico->GetPadre() != nullptr || entorno == nullptr) return;
    if (V_Ventana* raiz = entorno->GetRaiz()) raiz->AnadeHijo(grafico);
}

void ControlTerminal::Oculta()
{
    if (grafico != nullptr && grafico->GetPadre() != nullptr) grafico->GetPadre()->QuitaHijo(grafico);
}

int32_t ControlTerminal::Lee(EntornoTerminal* e, int32_t t, const NodoDatos* bloque, ControlTerminal* c)
{
    return LeeBase(e, t, bloque, c);
}

int32_t ControlTerminal::LeeBase(EntornoTerminal* e, int32_t t, const NodoDatos* bloque, ControlTerminal* c)
{
    Libera();
    BorraGrafico();
    terminal = t;
    contenedor = c;
    entorno = e;
    id = 0;
    grupo = 0;
    disponible = visibleGrupo = apagado = false;
    comando = SIN_COMANDO;
    textoAyuda = SIN_TEXTO;
    if (entorno == nullptr || bloque == nullptr) return 1;

    char texto[128];
    bloque->GetCadena("ELEM", texto, sizeof(texto), "");
    id = texto[0] != '\0' ? entorno->BuscaIdElemento(texto) : 0;
    if (id <= 0) {
        id = 0;
        return 1;
    }
    bloque->GetCadena("GRUPO", texto, sizeof(texto), "");
    grupo = texto[0] != '\0' ? entorno->BuscaGrupo(texto) : 0;
    const bool empieza = bloque->GetBool("EMPIEZADISPONIBLE", false);
    bloque->GetCadena("HTIP", texto, sizeof(texto), "");
    if (texto[0] != '\0') {
        uint32_t valor = 0;
        for (int32_t i = 0; i < 4; ++i) {
            const uint8_t caracter = texto[i] != '\0' ? static_cast<uint8_t>(texto[i]) : 0;
            valor = (valor << 8) | caracter;
            if (caracter == 0) {
                valor <<= 8 * (3 - i);
                break;
            }
        }
        textoAyuda = static_cast<int32_t>(valor);
    }
    bloque->GetCadena("JVKEY", texto, sizeof(texto), "");
    if (texto[0] != '\0') {
        comando = entorno->BuscaComando(texto);
        if (comando < 0 || comando > SIN_COMANDO) comando = SIN_COMANDO;
    }
    SetDisponible(empieza);
    valido = true;
    return 0;
}

void ControlTerminal::SetDisponible(bool valor)
{
    if (disponible == valor) return;
    disponible = valor;
    if (contenedor != nullptr) contenedor->MiembroCambiaDisponible(this);
}

void ControlTerminal::SetVisibleGrupo(bool valor)
{
    if (visibleGrupo == valor) return;
    visibleGrupo = valor;
    if (contenedor != nullptr) contenedor->MiembroCambiaGrupo(this);
}

void ControlTerminal::ActualizaVisibilidad()
{
    if (disponible && visibleGrupo && (contenedor == nullptr || contenedor->IsMiembroVisible(this)))
        Muestra();
    else
        Oculta();
}

const char* ControlTerminal::GetTextoAyuda() { return ComponeTextoAyuda(textoAyuda, comando); }

const char* ControlTerminal::ComponeTextoAyuda(int32_t idTexto, int32_t comandoTexto)
{
    if (idTexto == SIN_TEXTO || entorno == nullptr) return nullptr;
    const char* texto = entorno->GetTexto(idTexto);
    if (entorno->GetTextoAyuda(terminal, id, texto, comandoTexto, textoCompuesto, sizeof(textoCompuesto)))
        return textoCompuesto;
    // The text, a blank and the key combination, each only while the buffer has room.
    size_t usado = 0;
    auto anade = [&](const char* parte) {
        const size_t largo = parte != nullptr ? std::strlen(parte) : 0;
        if (usado + largo >= sizeof(textoCompuesto)) return;
        std::memcpy(textoCompuesto + usado, parte, largo);
        usado += largo;
    };
    textoCompuesto[0] = '\0';
    anade(texto);
    anade(" ");
    char teclas[256];
    entorno->GetTextoComando(comandoTexto, teclas, sizeof(teclas), true);
    teclas[sizeof(teclas) - 1] = '\0';
    anade(teclas);
    textoCompuesto[usado] = '\0';
    return textoCompuesto;
}

void ControlTerminal::RecibeDescriptor(const DescriptorElemento& descriptor)
{
    if (descriptor.id == id) SetDisponible(descriptor.disponible != 0);
}

void ControlTerminal::Pulsa()
{
    if (entorno != nullptr) entorno->AccionElemento(terminal, id);
    if (contenedor != nullptr) contenedor->MiembroPulsado(this);
}

void ControlTerminal::PulsaSecundario()
{
    if (entorno != nullptr) entorno->AccionSecundaria(terminal, id);
    if (contenedor != nullptr) contenedor->MiembroPulsadoSecundario(this);
}

void ControlTerminal::GetPosicion(int32_t& x, int32_t& y) const
{
    if (grafico == nullptr) {
        x = y = -1;
        return;
    }
    x = grafico->GetRect().x;
    y = grafico->GetRect().y;
}

void ControlTerminal::SetPosicion(int32_t x, int32_t y)
{
    if (grafico == nullptr) return;
    const GERect& r = grafico->GetRect();
    grafico->SetRect({x, y, r.ancho, r.alto});
}

GERect ControlTerminal::GetRect() const { return grafico != nullptr ? grafico->GetRect() : GERect{}; }

void ControlTerminal::AplicaAnclaje(int32_t ancho, int32_t alto)
{
    if (grafico != nullptr) grafico->AplicaAnclaje(ancho, alto);
}

void ControlTerminal::QuitaAnclaje(int32_t ancho, int32_t alto)
{
    if (grafico != nullptr) grafico->QuitaAnclaje(ancho, alto);
}
