// A layout made in code for the terminal elements' tests: a few element names, the shared sections
// of a layout file read from text, picture sets and pictures made in memory, a window tree of
// 800 x 600, and records of the actions and pop-up bookkeeping the elements ask for.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Interfaz/ControlMulti.h"
#include "Juego/Interfaz/ElementosTerminal.h"
#include "Juego/Interfaz/VentanasElementos.h"
#include "data/FicheroDatos.h"
#include "utils/GestorVentanas.h"

namespace prueba_interfaz {

// A picture w x h of palette index 1 inside a one-pixel border of index 2, over its own palette.
struct Imagen {
    GEPaleta paleta;
    GEImagenBitmap imagen;
    Imagen(int32_t ancho, int32_t alto, std::array<uint8_t, 3> interior, std::array<uint8_t, 3> borde)
    {
        paleta.Crea(3, 1);
        uint8_t* rgb = paleta.GetRGB();
        for (int32_t i = 0; i < 3; ++i) {
            rgb[3 + i] = interior[size_t(i)];
            rgb[6 + i] = borde[size_t(i)];
        }
        paleta.CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, 0, 0, -1);
        paleta.conversor = nullptr;
        imagen.Crea(ancho, alto, 8);
        for (int32_t y = 0; y < alto; ++y)
            for (int32_t x = 0; x < ancho; ++x)
                imagen.GetDatos()[imagen.GetTablaFilas()[y] + uint32_t(x)] =
                    x == 0 || y == 0 || x == ancho - 1 || y == alto - 1 ? 2 : 1;
        imagen.paleta = &paleta;
    }
};

// A 16-bit surface with a canvas over all of it.
struct Superficie {
    GESuperficieMemoria superficie;
    GEVistaSuperficie* vista = nullptr;
    GELienzo lienzo;
    int32_t ancho, alto;
    Superficie(int32_t w, int32_t h, uint16_t color) : ancho(w), alto(h)
    {
        superficie.CreaOffscreen(w, h, 16, 0xF800, 0x07E0, 0x001F);
        superficie.Bloquea(vista);
        lienzo.InicializaRect(&superficie, {0, 0, w, h});
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) Pixel(x, y) = color;
    }
    ~Superficie() { superficie.Desbloquea(vista); }
    uint16_t& Pixel(int32_t x, int32_t y)
    {
        return *reinterpret_cast<uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch + int64_t(x) * 2);
    }
    std::vector<uint16_t> Pixeles()
    {
        std::vector<uint16_t> p;
        for (int32_t y = 0; y < alto; ++y)
            for (int32_t x = 0; x < ancho; ++x) p.push_back(Pixel(x, y));
        return p;
    }
};

class CaraPrueba : public DibujoCara {
public:
    void Pinta(GELienzo&, const GERect&, const DescriptorElemento::Cara& c) override { vida = c.vida; }
    int32_t vida = -1;
};

class ColaPrueba : public ColaCara {
public:
    void Encola(int32_t cara, int32_t animacion, int32_t a, int32_t b, bool interrumpe, bool bucle) override
    {
        llamadas.push_back({1, cara, animacion, a, b, interrumpe, bucle, -1, 0, 0});
    }
    void EncolaDos(int32_t cara, int32_t animacion, int32_t a, int32_t b, bool interrumpe, int32_t segunda, int32_t a2,
                   int32_t b2) override
    {
        llamadas.push_back({2, cara, animacion, a, b, interrumpe, false, segunda, a2, b2});
    }
    bool Pinta(GELienzo&, int32_t, int32_t) override { return false; }
    GEImagen* GetImagenActual() override { return nullptr; }
    std::vector<std::array<int32_t, 10>> llamadas;
};

class EntornoPrueba : public EntornoTerminal {
public:
    EntornoPrueba()
    {
        gestor.Crea();
        raiz = new V_Ventana();
        const GERect pantalla{0, 0, 800, 600};
        raiz->Crea(1, nullptr, &pantalla);
        gestor.SetVentanaRaiz(raiz);
        LeeSecciones("[ .LAYOUT [ .PLANTILLA [ .COORDS ( 5 6 ) .SIZE ( 30 30 ) .AREARECTANGULAR 1 ] ]"
                     "  .POSELEM [ .ESQUINA [ .COORDS ( 3 4 ) ] ]"
                     "  .TAMELEM [ .GRANDE [ .SIZE ( 40 20 ) ] ]"
                     "  .POSLETRA [ .ARRIBA ( 2 1 ) ] ]");
    }

    int32_t BuscaIdElemento(const char* nombre) override
    {
        static const std::map<std::string, int32_t> ids = {{"BOTON_A", 1},
                                                           {"BOTON_B", 2},
                                                           {"BOTON_C", 3},
                                                           {"MULTI_X", 10},
                                                           {"FONDO", 11},
                                                           {"NIVEL", 12},
                                                           {"GAUGE", 13},
                                                           {"GESTOR", 30},
                                                           {"CARA1", 21},
                                                           {"CARA2", 22},
                                                           {"CARA3", 23},
                                                           {"CARA4", 24},
                                                           {"CARA5", 25},
                                                           {"CARA6", 26},
                                                           {"CARA7", 27},
                                                           {"LIBRETA", 105},
                                                           {"SCROLLCARASIZDA", 120},
                                                           {"SCROLLCARASDCHA", 121},
                                                           {"CARASELECCIONADA", 124},
                                                           {"CONTADOR", 164}};
        const auto it = ids.find(nombre);
        return it != ids.end() ? it->second : 0;
    }
    int32_t BuscaGrupo(const char* nombre) override
    {
        static const char* const grupos[] = {
            "GRUPO_CARAS",  "GRUPO_BARRA",       "GRUPO_MOCHILA",          "GRUPO_PRINCIPAL",
            "GRUPO_GLOBAL", "GRUPO_ACTIVADORES", "GRUPO_ELEMS_ADICIONALES"};
        for (int32_t i = 0; i < 7; ++i)
            if (strcasecmp(nombre, grupos[i]) == 0) return i + 1;
        return 0;
    }
    int32_t BuscaComando(const char* nombre) override { return strcasecmp(nombre, "USAR") == 0 ? 7 : 255; }
    void GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas) override
    {
        const std::string t = comando == 7 ? (comillas ? "\"U\"" : "U") : "";
        std::snprintf(texto, size_t(longitud), "%s", t.c_str());
    }
    const char* GetTexto(int32_t identificador) override { return identificador == 0x48423031 ? "Use it" : nullptr; }
    bool IsCaras3D() override { return caras3D; }

    const NodoDatos* Seccion(const char* seccion, const char* nombre)
    {
        const NodoDatos* s = secciones.GetRaiz() != nullptr ? secciones.GetRaiz()->GetHijo(seccion) : nullptr;
        return s != nullptr ? s->GetHijo(nombre) : nullptr;
    }
    const NodoDatos* GetPlantilla(const char* n) override { return Seccion("LAYOUT", n); }
    const NodoDatos* GetPosicionNombrada(const char* n) override { return Seccion("POSELEM", n); }
    const NodoDatos* GetTamanoNombrado(const char* n) override { return Seccion("TAMELEM", n); }
    const NodoDatos* GetPosLetra(const char* n) override { return Seccion("POSLETRA", n); }
    const InfoBoton* BuscaInfoBoton(const char* n) override
    {
        const auto it = conjuntos.find(n);
        return it != conjuntos.end() ? &it->second : nullptr;
    }
    void AnadeLibreria(const char* nombre) override { librerias.push_back(nombre); }
    GEImagen* BuscaImagen(const char* nombre) override
    {
        const auto it = imagenes.find(nombre);
        return it != imagenes.end() ? &it->second->imagen : nullptr;
    }
    GEImagen* BuscaMarco(const char* nombre) override
    {
        const auto it = marcos.find(nombre);
        return it != marcos.end() ? &it->second->imagen : nullptr;
    }

    V_Ventana* GetRaiz() override { return raiz; }
    bool IsTerminalVisible() override { return visible; }
    void AccionElemento(int32_t terminal, int32_t id) override { acciones.push_back({terminal, id}); }
    void AccionSecundaria(int32_t terminal, int32_t id) override { secundarias.push_back({terminal, id}); }
    bool GetTextoAyuda(int32_t, int32_t id, const char*, int32_t, char* salida, size_t tamano) override
    {
        if (id != idConAyudaPropia) return false;
        std::snprintf(salida, tamano, "own tooltip");
        return true;
    }
    int32_t GetPopupAbierto(int32_t terminal) override { return popups[size_t(terminal)]; }
    bool AbrePopup(ControlMulti& m) override
    {
        if (popups[size_t(m.GetTerminal())] != 0) return false;
        popups[size_t(m.GetTerminal())] = m.GetId();
        return true;
    }
    bool CierraPopup(ControlMulti& m) override
    {
        if (popups[size_t(m.GetTerminal())] != m.GetId()) return false;
        popups[size_t(m.GetTerminal())] = 0;
        return true;
    }
    void CierraPopupTerminal(int32_t terminal) override { popups[size_t(terminal)] = 0; }
    void RecuerdaEleccion(ControlMulti& m, int32_t miembro) override { recordadas[m.GetId()] = miembro; }
    void AnadeMulti(ControlMulti& m) override { multis.push_back(&m); }
    void QuitaMulti(ControlMulti& m) override { std::erase(multis, &m); }
    std::unique_ptr<DibujoCara> CreaDibujoCara(const NodoDatos&, const InfoBoton*) override
    {
        return conCaras ? std::make_unique<CaraPrueba>() : nullptr;
    }
    std::unique_ptr<ColaCara> CreaColaCara() override
    {
        if (!conCaras) return nullptr;
        auto c = std::make_unique<ColaPrueba>();
        ultimaCola = c.get();
        return c;
    }

    void LeeSecciones(const std::string& texto) { ASSERT_EQ(secciones.LeeTexto(texto.c_str(), nullptr), 0) << texto; }
    // A picture known to the interface libraries (or the frame library).
    Imagen& AnadeImagen(const std::string& nombre, int32_t w, int32_t h, std::array<uint8_t, 3> interior,
                        std::array<uint8_t, 3> borde = {0, 0, 0}, bool marco = false)
    {
        auto& sitio = marco ? marcos[nombre] : imagenes[nombre];
        sitio = std::make_unique<Imagen>(w, h, interior, borde);
        return *sitio;
    }

    // The element of the kind read from the text, or null when its reader failed (as the factory does).
    template <class T>
    std::unique_ptr<T> Crea(const std::string& texto, ControlTerminal* contenedor = nullptr, int32_t terminal = 0)
    {
        auto fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(texto.c_str(), nullptr), 0) << texto;
        auto elemento = std::make_unique<T>();
        const int32_t resultado = elemento->Lee(this, terminal, fichero->GetRaiz(), contenedor);
        ficheros.push_back(std::move(fichero));
        if (resultado != 0) {
            EXPECT_EQ(elemento->GetGrafico(), nullptr) << "a failed element keeps no window: " << texto;
            EXPECT_FALSE(elemento->IsValido());
            return nullptr;
        }
        elemento->SetVisibleGrupo(true);
        elemento->SetContenedor(contenedor);
        if (contenedor != nullptr) contenedor->AnadeMiembro(elemento.get());
        return elemento;
    }

    void Raton(int32_t tipo, int32_t x, int32_t y)
    {
        EventoInput e;
        e.tipo = tipo;
        e.param1 = x;
        e.param2 = y;
        gestor.ProcesaRaton(0, e);
    }

    GestorVentanas gestor;
    V_Ventana* raiz = nullptr;
    FicheroDatosTexto secciones;
    std::vector<std::unique_ptr<FicheroDatosTexto>> ficheros;
    std::map<std::string, InfoBoton> conjuntos;
    std::map<std::string, std::unique_ptr<Imagen>> imagenes, marcos;
    std::vector<std::string> librerias;
    bool visible = true, caras3D = false, conCaras = true;
    int32_t idConAyudaPropia = -1;
    std::vector<std::pair<int32_t, int32_t>> acciones, secundarias;
    std::array<int32_t, 13> popups{};
    std::map<int32_t, int32_t> recordadas;
    std::vector<ControlMulti*> multis;
    ColaPrueba* ultimaCola = nullptr;
};

}  // namespace prueba_interfaz
